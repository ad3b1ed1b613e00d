// Ending the program.
#pragma once

#include <string>

// One line on standard error, the display closed, exit status 1.
[[noreturn]] void FatalError(const std::string& line);
// Closes the audio and the display and ends the program with this status.
[[noreturn]] void EndProgram(int status);
