// Ending the program.
#pragma once

#include <string>

// One line on standard error, the display closed, exit status 1.
[[noreturn]] void FatalError(const std::string& line);
// Closes the audio and the display and ends the program with this status.
[[noreturn]] void EndProgram(int status);
// What closes the audio and the display at the end: the platform hands it in
// when it starts, so ending the program needs to know nothing of them.
void CloseAtProgramEnd(void (*close)());
