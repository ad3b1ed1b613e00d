/*
 * Turns an X11 property change into a yes or no on full screen. ReadFullScreenState first drops
 * events of another kind, window or property. Only then does StateHolds ask the X server for the
 * list of states, because the event names the property without carrying its value.
 */
#include "platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// The state the window manager keeps on the window (the desktop's window
// manager convention), read whole: a list of state atoms.
bool StateHolds(Display* display, Window window, Atom state, Atom wanted) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) !=
      Success)
    return false;
  bool holds = false;
  // A property that no longer exists comes back with type None, so it reads as not full screen.
  if (data && type == XA_ATOM && format == 32) {
    // Xlib hands over format 32 items as C longs, eight bytes each on 64-bit Linux, which is the
    // size of an Atom.
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; i++) holds = holds || atoms[i] == wanted;
  }
  if (data) XFree(data);
  return holds;
}
}  // namespace

bool ReadFullScreenState(const SDL_SysWMmsg& message, SDL_Window* window, bool& fullScreen) {
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != PropertyNotify) return false;
  const XPropertyEvent& changed = message.msg.x11.event.xproperty;
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the caller's SDL version filled in beforehand.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  if (changed.window != info.info.x11.window) return false;
  Display* display = info.info.x11.display;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  if (changed.atom != state) return false;
  fullScreen = StateHolds(display, changed.window, state, XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
  return true;
}
