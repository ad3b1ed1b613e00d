/*
 * Asks the X server for its direct-rendering extensions; any other window system, or a failed
 * query, counts as false.
 */
#include "platform/software_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <initializer_list>

bool OnlySoftwareOpenGl(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version before filling info, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  int opcode = 0, event = 0, error = 0;
  for (const char* direct : {"DRI3", "DRI2", "NV-GLX"})
    if (XQueryExtension(info.info.x11.display, direct, &opcode, &event, &error)) return false;
  return true;
}
