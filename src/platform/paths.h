// Where the game finds its content and keeps the player's files. Content lies
// in the game folder beside the executable, or, for an installed game, in
// ../share/games/brenmoor beside the folder of the executable (Debian's
// /usr/games and /usr/share/games); the player's options and saves
// follow the desktop convention ($XDG_CONFIG_HOME/brenmoor and
// $XDG_DATA_HOME/brenmoor, each used only when it is an absolute path,
// falling back to ~/.config and ~/.local/share; the home is $HOME, or the
// password database's when HOME is unset).
#pragma once

#include <string>

std::string GameDir();
// The content folder for an executable in executableDir: that folder when
// the content lies there (the build folder), else the installed content
// folder when it holds the content, else executableDir again, so a missing
// file is named where the game first looked.
std::string ContentDirFor(const std::string& executableDir);
void SetGameDir(const std::string& dir);
// A content name as the game writes it ("images\mouse.bmp") made into a
// path inside the game folder.
std::string ContentPath(const std::string& name);

std::string ConfigDir();
std::string DataDir();
// Puts both folders under dir (dir/config/brenmoor, dir/data/brenmoor): the
// script runner and the tests never touch the player's real files.
void SetUserHome(const std::string& dir);
// Makes a fresh folder under /tmp named after prefix and puts the player's
// folders there (as SetUserHome); it is removed, with all it holds, when
// the program ends, is stopped by a signal or crashes. Returns false when no
// folder can be made.
bool UseTemporaryHome(const std::string& prefix);
// A fresh folder under /tmp named prefix-PID-XXXXXX, or empty when none can
// be made. The folders of that prefix left by programs that were killed
// outright (no signal to catch) are removed first.
std::string MakeTemporaryFolder(const std::string& prefix);
// The signals a program's own crash raises.
extern const int crashSignals[5];
// Both create the folder; one that cannot be made is named once on
// standard error, with its cause.
std::string ConfigFile(const std::string& name);
std::string DataFile(const std::string& name);
// Whether the file lies in a folder that could not be made: its failure to
// be written has been said already, with the cause.
bool InRefusedFolder(const std::string& path);
