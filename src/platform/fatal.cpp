/*
 * Both endings flush a stream, run the stored close function if one is set, then exit, so static
 * objects are destroyed after the display has closed.
 */
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace {
void (*closeAtEnd)() = nullptr;  // none before the platform starts

void CloseThePlatform() {
  if (closeAtEnd) closeAtEnd();
}
}  // namespace

void CloseAtProgramEnd(void (*close)()) { closeAtEnd = close; }

void FatalError(const std::string& line) {
  std::fprintf(stderr, "brenmoor: %s\n", line.c_str());
  std::fflush(stderr);
  CloseThePlatform();
  std::exit(1);
}

void EndProgram(int status) {
  std::fflush(stdout);
  CloseThePlatform();
  std::exit(status);
}
