// Saved games: the five slot files "progress_N.dat" in the player's data
// folder, each a whole game written as named sections of encoded lines.
#pragma once

#include <string>
#include <vector>

constexpr int saveSlots = 5;

// The slot's file, slot 1 to 5.
std::string SaveFilePath(int slot);

// Whether any of the five slot files is there. The folder is looked at once,
// then again only after the game saved into a slot or deleted one, or after
// LookAtSaveSlotsAgain (the title calls it when it opens): menus ask every
// frame, and a still menu should not read the disk 60 times a second.
bool AnySaveFile();
void LookAtSaveSlotsAgain();

// Writes the running game into the slot through a temporary file and a
// rename, so a failed write leaves the slot's old game as it was. On success
// the slot's caption shows the hero's level and experience; on failure the
// message names the file and is also written to standard error.
bool SaveGame(int slot, std::string* error = nullptr);

// Replaces the running game with the slot's. The file is read and checked
// whole first: a missing, unreadable, cut short, changed or gameless file,
// or one with a line that breaks the rules of save_fields.h, gives a message
// naming it (also on standard error) and leaves the running game
// untouched. Then the level loader builds the saved location and its music
// starts.
bool LoadGame(int slot, std::string* error = nullptr);

// A slot file's bytes holding these lines (UTF-8 text, one per line), each
// stored encoded, then the end line with their count and check sum.
std::string SaveFileOfLines(const std::vector<std::string>& lines);

// Why a slot file's bytes cannot be loaded (cut short, changed, a line out
// of its rules, no hero, no room), or empty when they hold a whole game.
std::string SaveFileProblem(const std::string& bytes);
