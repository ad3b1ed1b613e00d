/*
 * Gathers keyboard, mouse and focus changes into one shared state that the game reads between
 * frames. PumpEvents drains the SDL queue through HandleEvent, which counts presses, queues typed
 * characters and turns window coordinates into screen pixels; the query functions then read that
 * state, and the hit and character queries consume what they return. The Inject functions write to
 * the state directly, while SendWindowMouse and SendWindowClose go through the SDL queue and so
 * take effect only at the next PumpEvents. Focus and full-screen requests are kept in the platform
 * context instead.
 */
#include "platform/input.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <iterator>

#include "platform/draw_queue.h"
#include "platform/fatal.h"
#include "platform/sdl_context.h"
#include "platform/stop_signals.h"
#include "platform/window_manager.h"

namespace {
struct InputState {
  int keyHits[static_cast<int>(Key::Count)] = {};
  std::deque<uint32_t> typed;
  int mouseX = 0, mouseY = 0;
  // The button arrays are indexed by MouseButton, 1 to 3; slot 0 stays unused because 0 means no
  // known button.
  int mouseHits[4] = {};
  bool mouseHeld[4] = {};
  // A press and its release that reach the game between two frames (remote
  // desktops and automation send them together) still show the button
  // held for one frame: the release waits for the next.
  bool pressedNow[4] = {};
  bool releaseWaits[4] = {};
  void (*eventHook)() = nullptr;
  void (*quitHook)() = nullptr;
};
InputState& In() {
  static InputState state;
  return state;
}

// Leaves key unset when it returns false, so a caller must test the result before reading it.
bool KeyFromSdl(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_ESCAPE: key = Key::Escape; return true;
    case SDLK_TAB: key = Key::Tab; return true;
    case SDLK_SPACE: key = Key::Space; return true;
    case SDLK_i: key = Key::I; return true;
    case SDLK_q: key = Key::Q; return true;
    case SDLK_F1: key = Key::F1; return true;
    case SDLK_F3: key = Key::F3; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_RETURN: case SDLK_KP_ENTER: key = Key::Enter; return true;
    case SDLK_BACKSPACE: key = Key::Backspace; return true;
    default: return false;
  }
}

// SDL numbers the middle button 2 and the right one 3, the reverse of MouseButton, so the value
// can't be passed through. The 0 for other buttons makes the callers' if skip them.
int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return mouseLeft;
    case SDL_BUTTON_RIGHT: return mouseRight;
    case SDL_BUTTON_MIDDLE: return mouseMiddle;
    default: return 0;
  }
}

// Where the screen lies in the window, in the window's coordinates (which
// the mouse uses).
SDL_Rect PlacementInWindow() {
  PlatformContext& c = Ctx();
  int w = c.screenWidth, h = c.screenHeight;
  if (c.window) SDL_GetWindowSize(c.window, &w, &h);
  return ScreenPlacement(w, h);
}

// Rounds down where C++ division rounds towards zero: -3 / 2 gives -1, but FloorDiv(-3, 2) gives
// -2.
int FloorDiv(long long a, long long b) { return static_cast<int>(a / b - (a % b != 0 && (a < 0) != (b < 0))); }

// Window coordinates to the game's screen, through its placement; the
// borders around the screen count as its nearest edge.
void WindowToScreen(int wx, int wy, int& sx, int& sy) {
  PlatformContext& c = Ctx();
  const SDL_Rect place = PlacementInWindow();
  // Without this the divisions below could be by zero, and clamp would get an upper bound below
  // its lower one.
  if (place.w <= 0 || place.h <= 0 || c.screenWidth <= 0 || c.screenHeight <= 0) {
    sx = wx;
    sy = wy;
    return;
  }
  // With a screen 800 wide placed at x 240 and 1440 wide, window x 960 gives 720 * 800 / 1440 =
  // 400; x 100 lies in the left border and clamps to 0. The product is taken in long long so that
  // it can't overflow an int.
  sx = std::clamp(FloorDiv(static_cast<long long>(wx - place.x) * c.screenWidth, place.w), 0, c.screenWidth - 1);
  sy = std::clamp(FloorDiv(static_cast<long long>(wy - place.y) * c.screenHeight, place.h), 0, c.screenHeight - 1);
}

// The window manager switched the window into full screen or out of it. The
// game's own switches come back the same way a moment later; those are not
// requests.
void WatchFullScreenState(const SDL_SysWMmsg& message) {
  PlatformContext& c = Ctx();
  bool fullScreen = false;
  if (!ReadFullScreenState(message, c.window, fullScreen) || fullScreen == c.managerFullScreen) return;
  // Recorded before the test for the game's own switch, so that one is remembered too and a later
  // message repeating it is dropped above.
  c.managerFullScreen = fullScreen;
  const bool ownSwitch = std::chrono::steady_clock::now() - c.switchedAt < std::chrono::milliseconds(500);
  // A change within 500 ms of switchedAt counts as the game's own. A later one is a request only
  // if it differs from the mode the game is in.
  if (!ownSwitch && fullScreen != (c.fullScreen == 1)) c.modeRequested = true;
}

void AppendUtf8(const char* text) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    uint32_t cp = *s;
    // The lead byte tells how many continuation bytes follow, and the mask keeps its payload bits.
    // For C3 A9, extra is 1, C3 & 1F is 3, and 3 << 6 | 29 gives E9, the code point of é.
    int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
    if (extra) cp &= (0x3F >> extra);
    s++;
    // Stops at the first byte that isn't a continuation, the closing zero included, so a sequence
    // cut short never reads past the end of the text.
    for (int i = 0; i < extra && (*s & 0xC0) == 0x80; i++, s++) cp = (cp << 6) | (*s & 0x3F);
    In().typed.push_back(cp);
  }
}

void HandleEvent(const SDL_Event& event) {
  InputState& in = In();
  PlatformContext& c = Ctx();
  Key key;
  switch (event.type) {
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so a key held down counts as one hit. Typed text arrives as its
      // own event and isn't filtered here.
      if (!event.key.repeat && KeyFromSdl(event.key.keysym.sym, key)) in.keyHits[static_cast<int>(key)]++;
      break;
    case SDL_TEXTINPUT:
      AppendUtf8(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      WindowToScreen(event.motion.x, event.motion.y, in.mouseX, in.mouseY);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (int b = ButtonFromSdl(event.button.button)) {
        in.mouseHits[b]++;
        in.mouseHeld[b] = true;
        in.pressedNow[b] = true;
        // A new press cancels a release still waiting: press, release, press in one batch counts
        // two hits and leaves the button held.
        in.releaseWaits[b] = false;
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (int b = ButtonFromSdl(event.button.button)) {
        // The press came in this same PumpEvents call, so the button stays held until the next
        // call lets it go.
        if (in.pressedNow[b])
          in.releaseWaits[b] = true;
        else
          in.mouseHeld[b] = false;
      }
      break;
    case SDL_WINDOWEVENT:
      DrawingChanged();  // uncovered, resized or shown again: draw the next frame in full
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) c.hasFocus = false;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) c.hasFocus = true;
      if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        NoteWindowPlace();
      break;
    case SDL_SYSWMEVENT:
      if (event.syswm.msg) WatchFullScreenState(*event.syswm.msg);
      break;
    case SDL_QUIT:
      if (in.quitHook) in.quitHook();
      break;
    default:
      break;
  }
}
}  // namespace

void PumpEvents() {
  InputState& in = In();
  for (int b = 1; b <= 3; b++) {
    // Must come before the polling: it ends the releases put off by the last call and clears the
    // marks, so that pressedNow covers only the presses of this batch.
    if (in.releaseWaits[b]) in.mouseHeld[b] = false;
    in.pressedNow[b] = in.releaseWaits[b] = false;
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    HandleEvent(event);
    // Runs after the event is handled, so the hook sees the state already updated.
    if (in.eventHook) in.eventHook();
  }
  if (StopSignalled()) {
    if (in.quitHook) in.quitHook();
    else EndProgram(0);
  }
}

// Copies the counters without resetting them, so looking takes no input away from KeyHit, MouseHit
// or GetChar. Of the typed characters only their number is kept.
InputLook LookAtInput() {
  const InputState& in = In();
  const PlatformContext& c = Ctx();
  InputLook look;
  look.mouseX = in.mouseX;
  look.mouseY = in.mouseY;
  std::copy(std::begin(in.mouseHits), std::end(in.mouseHits), look.mouseHits.begin());
  std::copy(std::begin(in.mouseHeld), std::end(in.mouseHeld), look.mouseHeld.begin());
  std::copy(std::begin(in.pressedNow), std::end(in.pressedNow), look.pressedNow.begin());
  std::copy(std::begin(in.releaseWaits), std::end(in.releaseWaits), look.releaseWaits.begin());
  std::copy(std::begin(in.keyHits), std::end(in.keyHits), look.keyHits.begin());
  look.typed = in.typed.size();
  look.focus = c.hasFocus;
  look.modeRequested = c.modeRequested;
  return look;
}

int KeyHit(Key key) {
  int& hits = In().keyHits[static_cast<int>(key)];
  int n = hits;
  hits = 0;
  return n;
}

int GetChar() {
  auto& typed = In().typed;
  if (typed.empty()) return 0;
  int cp = static_cast<int>(typed.front());
  typed.pop_front();
  return cp;
}

void FlushKeys() {
  for (int& hits : In().keyHits) hits = 0;
  In().typed.clear();
}

int MouseX() { return In().mouseX; }
int MouseY() { return In().mouseY; }

int MouseHit(int button) {
  if (button < 1 || button > 3) return 0;
  int n = In().mouseHits[button];
  In().mouseHits[button] = 0;
  return n;
}

bool MouseDown(int button) { return button >= 1 && button <= 3 && In().mouseHeld[button]; }

// Also lets go of held buttons: MouseDown is then false until a new press, even if the player
// never released the button.
void FlushMouse() {
  for (int& hits : In().mouseHits) hits = 0;
  for (bool& held : In().mouseHeld) held = false;
}

void MoveMouse(int x, int y) {
  In().mouseX = x;
  In().mouseY = y;
  PlatformContext& c = Ctx();
  if (!c.window || c.headless || c.screenWidth <= 0 || c.screenHeight <= 0) return;
  // The middle of the screen pixel's square in the window.
  const SDL_Rect place = PlacementInWindow();
  // The odd multiple aims at the pixel's centre: with an 800-wide screen shown 1600 wide at x 0, x
  // 10 goes to 21 * 1600 / 1600 = 21, which WindowToScreen turns back into 10.
  SDL_WarpMouseInWindow(c.window, place.x + (2 * x + 1) * place.w / (2 * c.screenWidth),
                        place.y + (2 * y + 1) * place.h / (2 * c.screenHeight));
}

void HideMouse() { SDL_ShowCursor(SDL_DISABLE); }

void SetEventHook(void (*hook)()) { In().eventHook = hook; }
void SetQuitHook(void (*hook)()) { In().quitHook = hook; }

void InjectKeyHit(Key key) { In().keyHits[static_cast<int>(key)]++; }
void InjectChar(uint32_t codePoint) { In().typed.push_back(codePoint); }

void InjectMouseMove(int x, int y) {
  In().mouseX = x;
  In().mouseY = y;
}

// Acts at once, with no waiting release: a press and release injected before the game looks leave
// a hit but no held button.
void InjectMouseButton(int button, bool down) {
  if (button < 1 || button > 3) return;
  if (down) In().mouseHits[button]++;
  In().mouseHeld[button] = down;
}

void SendWindowMouse(int x, int y, bool click) {
  SDL_Window* window = Ctx().window;
  SDL_Event event{};
  // The motion goes first because HandleEvent takes the pointer's position from motion events
  // alone, not from button events.
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = window ? SDL_GetWindowID(window) : 0;
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
  if (!click) return;
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    // SDL_Event is a union, so it is cleared to keep the fields of the previous event out of this
    // one.
    event = SDL_Event{};
    event.type = type;
    event.button.windowID = window ? SDL_GetWindowID(window) : 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

void SendWindowClose() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void InjectFocus(bool focused) {
  Ctx().hasFocus = focused;
  // No SDL event passes through PumpEvents here, so the hook is called by hand.
  if (In().eventHook) In().eventHook();
}
