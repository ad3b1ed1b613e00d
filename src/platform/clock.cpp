/*
 * Millisecs reads either SDL's ticks since StartClock or a count of frames advanced by hand.
 */
#include "platform/clock.h"

#include <SDL.h>

#include <climits>

namespace {
bool virtualClock = false;
bool pacedClock = false;
Uint64 startTicks = 0;
uint64_t virtualFrames = 0;
}  // namespace

void StartClock(bool useVirtual, bool paced) {
  virtualClock = useVirtual;
  pacedClock = paced;
  startTicks = SDL_GetTicks64();
  virtualFrames = 0;
}

bool ClockIsVirtual() { return virtualClock; }

void AdvanceVirtualClock() {
  virtualFrames++;
  if (!pacedClock) return;
  // Multiplying before dividing avoids drift: frames 1, 2 and 3 fall due after 16, 33 and 50 ms.
  const Uint64 due = startTicks + virtualFrames * 1000 / 60, now = SDL_GetTicks64();
  if (now < due) SDL_Delay(static_cast<Uint32>(due - now));
}

int Millisecs() {
  Uint64 ms = virtualClock ? virtualFrames * 1000 / 60 : SDL_GetTicks64() - startTicks;
  // Holds at INT_MAX rather than wrapping negative.
  return ms > static_cast<Uint64>(INT_MAX) ? INT_MAX : static_cast<int>(ms);
}
