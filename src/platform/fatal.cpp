/*
 * Each function flushes its own output stream, closes the platform, then exits with the given
 * status.
 */
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/display.h"

void FatalError(const std::string& line) {
  std::fprintf(stderr, "brenmoor: %s\n", line.c_str());
  std::fflush(stderr);
  PlatformShutdown();
  std::exit(1);
}

void EndProgram(int status) {
  std::fflush(stdout);
  PlatformShutdown();
  std::exit(status);
}
