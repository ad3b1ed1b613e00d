// Audio: sounds kept whole (effects) or streamed (music), played on
// channels whose volume can be set, paused, resumed and stopped. When no
// audio device can be opened every call is silent and the game goes on.
#pragma once

#include <string>
#include <vector>

struct Sound;

// A playing sound. Replacing a channel handle does not stop what it plays.
struct Channel {
  int id = -1;  // mixer channel, or the music stream
  unsigned serial = 0;
  bool music = false;
};

bool AudioAvailable();
// An effect is read and checked at once but decoded on its first play, or
// before it when PrepareSound is called for it.
Sound* LoadSound(const std::string& path, bool looping, bool streamed, std::string& error);
struct SoundRequest {
  std::string path;
  bool looping = false, streamed = false;
};
// Loads many sounds at once, reading on several threads. Each request gets
// its sound, or null with its reason in errors.
std::vector<Sound*> LoadSoundBatch(const std::vector<SoundRequest>& requests, std::vector<std::string>& errors);
void FreeSound(Sound* sound);
// Decodes an effect now, so that its first play has nothing left to do.
void PrepareSound(const Sound* sound);
// Starts the sound on a fresh channel at the given volume (0..1), an effect
// panned from -1 (left) through 0 (both sides alike) to 1 (right). Music
// replaces the music that plays, always centred.
Channel PlayOnNewChannel(const Sound* sound, float volume, float pan = 0.0f);
void SetChannelVolume(const Channel& channel, float volume);
// The volume of a channel that still holds its sound (0 once replaced).
float ChannelVolume(const Channel& channel);
bool ChannelPlaying(const Channel& channel);
void StopChannel(const Channel& channel);
void PauseChannel(const Channel& channel);
void ResumeChannel(const Channel& channel);
void PauseAllChannels();
void ResumeAllChannels();
void StopAllChannels();
