// The game's sound tables and its three channels. Every effect and every
// music track starts through PlaySound.
#pragma once

#include <string>

#include "platform/audio.h"

struct SoundState {
  Channel soundChannel;   // the latest ordinary effect
  Channel musicChannel;   // the music: a new track stops the old one
  Channel soundChannel2;  // exclusive effects (the campfire loop)
  Sound* sndEffects[30] = {};
  Sound* sndAttack[21] = {};
  Sound* sndEquip[11] = {};
  Sound* sndCoins[5] = {};
  Sound* sndDoor[5] = {};
  Sound* sndLevelUp = nullptr;
  Sound* music[10] = {};
  Sound* sndDeath[40][5] = {};
};

extern SoundState sounds;

// Entries of sndEffects the screens use.
enum EffectSound {
  sndChestOpens = 0,
  sndPotion = 1,
  sndClick = 2,
  sndBlow = 4,
  sndTrade = 5,
  sndInventoryTake = 6,
  sndPickUp = 7,
  sndMiss = 8,
  sndStoneBreaks = 10,
  sndWitchLaughs = 12,  // and the two laughs after it
};
// Entries of the music table.
enum MusicTrack { musicIntro = 0, musicWorld = 1, musicHeroDies = 3, musicVashek = 8, musicVictory = 9 };

// An effect of no place on the map: the screens' sounds, the hero's own.
constexpr int noColumn = -1;

// kind is "som" (an effect) or "musica"; an exclusive effect is refused
// while the exclusive channel still plays. A null sound plays nothing. An
// effect of something on the map names its tile column (0..16) and is heard
// from that side: a monster dying on the left is heard on the left.
void PlaySound(const Sound* sound, float volume, const std::string& kind, int exclusive = 0, int column = noColumn);
// Where a tile column is heard, from -1 (left) to 1 (right); noColumn is 0.
float ColumnPan(int column);
// The tile column of a point of the play area (x in pixels).
int ColumnOf(float x);
void LoadSounds();
