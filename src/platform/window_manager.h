// Inside the platform layer only: what the window manager does to the game
// window of its own accord. Its full-screen key or menu entry sets the
// window's full-screen state without the game asking; the game then takes
// that as a request to switch its own display mode.
#pragma once

struct SDL_Window;
struct SDL_SysWMmsg;

// Reads one window-system message: true when it tells the game window's
// full-screen state, which fullScreen then holds.
bool ReadFullScreenState(const SDL_SysWMmsg& message, SDL_Window* window, bool& fullScreen);
