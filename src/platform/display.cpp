#include "platform/display.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/clock.h"
#include "platform/draw_queue.h"
#include "platform/fatal.h"
#include "platform/input.h"
#include "platform/picture_file.h"
#include "platform/sdl_context.h"
#include "platform/software_display.h"

void OpenAudioDevice();
void CloseAudioDevice();
static bool CreateWindowAndRenderer(std::string& error);

bool PlatformInit(const PlatformConfig& config, std::string& error) {
  PlatformContext& c = Ctx();
  // Start-up reads every picture once and keeps it: each large block in
  // memory of its own, so that what reading them took goes back to the
  // system at once instead of staying behind as free heap (see
  // ReuseFreedMemory for play).
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  // The pictures and sounds are read on helper threads and kept by this
  // one: one heap for all lets the memory of one file serve the next.
  mallopt(M_ARENA_MAX, 1);
  c.headless = config.headless;
  if (c.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // a test may name a sound card that is not there
  }
  StartClock(config.virtualClock, config.pacedClock);
  // The game ends on a stop signal its own way (stop_signals.h); a tool
  // ends at once.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the display: ") + SDL_GetError();
    return false;
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  // The window manager's own full-screen switch is seen only there.
  if (!c.headless) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  OpenAudioDevice();  // a machine without sound plays silently
  c.initialised = true;
  CloseAtProgramEnd(PlatformShutdown);
  // The window stays hidden until OpenDisplay; pictures can be loaded before.
  return CreateWindowAndRenderer(error);
}

void ReuseFreedMemory() {
  static bool reusing = false;
  if (reusing) return;
  reusing = true;
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

namespace {
std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}
}  // namespace

void ReleaseAtShutdown(void (*release)()) {
  for (auto known : Releases())
    if (known == release) return;
  Releases().push_back(release);
}

void PlatformShutdown() {
  PlatformContext& c = Ctx();
  if (!c.initialised) return;
  // Last registered, first released, each once: a release may itself end
  // the program (a damaged file found while loading is finished).
  while (!Releases().empty()) {
    void (*release)() = Releases().back();
    Releases().pop_back();
    release();
  }
  CloseAudioDevice();
  CloseDisplay();
  PurgeTextCache(true);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  c.initialised = false;
}

bool PlatformHeadless() { return Ctx().headless; }

int ScreenWidth() { return Ctx().screenWidth; }
int ScreenHeight() { return Ctx().screenHeight; }

// Full screen asks the window manager to stretch the window; without one
// (a bare X server, some kiosks) nobody does, and the game would draw its
// desktop-sized picture into the small window. So the window is given the
// desktop's place and size itself, before it is shown or switched.
static void CoverDesktop(SDL_Window* window) {
  SDL_Rect desktop;
  if (SDL_GetDisplayBounds(0, &desktop) != 0) return;
  SDL_SetWindowPosition(window, desktop.x, desktop.y);
  SDL_SetWindowSize(window, desktop.w, desktop.h);
}

// A window the player can no longer use is not worth keeping smaller.
constexpr int smallestWindowWidth = windowWidth / 4, smallestWindowHeight = windowHeight / 4;
// Room left on the desktop for the window's title bar and frame.
constexpr int titleBarAllowance = 48;

// The first window: the largest whole scale of the screen that fits the
// desktop's free area with its title bar (2x needs 1664 x 1316, 3x
// 2496 x 1950), centred on the desktop.
static WindowPlace FirstPlace() {
  WindowPlace place{0, 0, windowWidth, windowHeight, false};
  SDL_Rect desktop, usable;
  if (SDL_GetDisplayBounds(0, &desktop) != 0) return place;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = desktop;
  const int scale = std::max(1, std::min(usable.w / windowWidth, (usable.h - titleBarAllowance) / windowHeight));
  place.width = windowWidth * scale;
  place.height = windowHeight * scale;
  place.x = (desktop.x + desktop.w) / 2 - place.width / 2;
  place.y = (desktop.y + desktop.h) / 2 - place.height / 2;
  return place;
}

// Some desktop shows the middle of the window's top edge, where the player
// takes it to move it, and holds the whole window's size (a place kept from
// a larger screen, since unplugged, does not).
static bool FitsSomeDesktop(const WindowPlace& place) {
  const SDL_Point top{place.x + place.width / 2, place.y + 8};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); i++) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&top, &bounds))
      return place.width <= bounds.w && place.height <= bounds.h;
  }
  return false;
}

void SetWindowPlace(const WindowPlace& place) {
  if (place.width < smallestWindowWidth || place.height < smallestWindowHeight || !FitsSomeDesktop(place)) return;
  Ctx().windowed = place;
  Ctx().placed = true;
}

bool GetWindowPlace(WindowPlace& place) {
  PlatformContext& c = Ctx();
  if (!c.placed) return false;
  if (c.window && c.shown && !c.fullScreen)
    c.windowed.maximised = (SDL_GetWindowFlags(c.window) & SDL_WINDOW_MAXIMIZED) != 0;
  place = c.windowed;
  return true;
}

// The window's frame around its inside (the window manager's title bar and
// borders); none without a window manager, and none in full screen.
static void FrameSize(SDL_Window* window, int& top, int& left) {
  top = left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) top = left = 0;
}

// A window mode window that covers a whole desktop exactly has been put
// into full screen by the window manager: that is not its place.
static bool CoversADesktop(const SDL_Rect& inside) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); i++) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_RectEquals(&bounds, &inside)) return true;
  }
  return false;
}

void NoteWindowPlace() {
  PlatformContext& c = Ctx();
  if (!c.window || c.fullScreen || !c.shown) return;
  if (SDL_GetWindowFlags(c.window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
  SDL_Rect inside;
  SDL_GetWindowPosition(c.window, &inside.x, &inside.y);
  SDL_GetWindowSize(c.window, &inside.w, &inside.h);
  if (CoversADesktop(inside)) return;
  // The frame's corner is kept: the window manager places a window by it,
  // so the window comes back where it was, not a title bar lower each time.
  int top = 0, left = 0;
  FrameSize(c.window, top, left);
  c.windowed.x = inside.x - left;
  c.windowed.y = inside.y - top;
  c.windowed.width = inside.w;
  c.windowed.height = inside.h;
  c.placed = true;
}

static void PlaceWindow(SDL_Window* window) {
  PlatformContext& c = Ctx();
  if (!c.placed) {
    c.windowed = FirstPlace();
    c.placed = true;
  }
  SDL_SetWindowSize(window, c.windowed.width, c.windowed.height);
  // The window system is asked for the frame's corner whatever frame the
  // window has at this moment (none, just out of full screen).
  int top = 0, left = 0;
  FrameSize(window, top, left);
  SDL_SetWindowPosition(window, c.windowed.x + left, c.windowed.y + top);
  if (c.windowed.maximised) SDL_MaximizeWindow(window);
}

void ResizeWindow(int width, int height) {
  PlatformContext& c = Ctx();
  if (!c.window) return;
  SDL_SetWindowSize(c.window, width, height);
  NoteWindowPlace();
  DrawingChanged();
}

bool SetWindowIcon(const std::string& path, std::string& error) {
  SDL_Surface* icon = ReadPictureFile(path, error);
  if (!icon) return false;
  if (Ctx().window) SDL_SetWindowIcon(Ctx().window, icon);
  SDL_FreeSurface(icon);
  return true;
}

bool DisplayModeRequested() {
  PlatformContext& c = Ctx();
  const bool requested = c.modeRequested;
  c.modeRequested = false;
  return requested;
}

static bool CreateWindowAndRenderer(std::string& error) {
  PlatformContext& c = Ctx();
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
  c.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                              windowHeight, flags);
  if (!c.window) {
    error = std::string("cannot open the game window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(c.window, smallestWindowWidth, smallestWindowHeight);
  if (!c.headless && OnlySoftwareOpenGl(c.window)) {
    // The window's own picture stays in memory shared with the X server,
    // without a texture of OpenGL behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else if (!c.headless) {
    c.renderer = SDL_CreateRenderer(c.window, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                        SDL_RENDERER_TARGETTEXTURE);
    c.vsync = c.renderer != nullptr;
  }
  if (!c.renderer) {
    c.renderer = SDL_CreateRenderer(c.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    c.vsync = false;
  }
  if (!c.renderer) {
    error = std::string("cannot draw in the game window: ") + SDL_GetError();
    return false;
  }
  c.windowFormat = SDL_GetWindowPixelFormat(c.window) == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                              : SDL_PIXELFORMAT_ARGB8888;
  SDL_RendererInfo info;
  c.software = SDL_GetRendererInfo(c.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return true;
}

static bool DrawsStraightOnWindow();

// The off-screen picture of the game's screen, made when it is missing.
// Frames drawn straight into the window do without it.
static bool HaveTarget() {
  PlatformContext& c = Ctx();
  if (c.target) return true;
  c.target = SDL_CreateTexture(c.renderer, c.windowFormat, SDL_TEXTUREACCESS_TARGET, c.screenWidth, c.screenHeight);
  if (!c.target) return false;
  SDL_SetTextureScaleMode(c.target, SDL_ScaleModeNearest);
  DrawingChanged();
  return true;
}

bool OpenDisplay(int fullScreen, std::string& error) {
  PlatformContext& c = Ctx();
  if (!c.window && !CreateWindowAndRenderer(error)) return false;
  if (fullScreen && !c.fullScreen) {
    NoteWindowPlace();
    GetWindowPlace(c.windowed);  // and whether it was maximised
  }
  c.fullScreen = fullScreen ? 1 : 0;
  c.screenWidth = c.fullScreen ? fullScreenWidth : windowWidth;
  c.screenHeight = c.fullScreen ? fullScreenHeight : windowHeight;
  if (c.fullScreen) {
    CoverDesktop(c.window);
    SDL_SetWindowFullscreen(c.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(c.window, 0);
    PlaceWindow(c.window);
  }
  if (!c.headless) {
    SDL_ShowWindow(c.window);
    SDL_RaiseWindow(c.window);
  }
  c.shown = true;
  c.switchedAt = std::chrono::steady_clock::now();
  if (c.target) SDL_DestroyTexture(c.target);
  c.target = nullptr;
  if (!DrawsStraightOnWindow() && !HaveTarget()) {
    error = std::string("cannot create the game screen: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderTarget(c.renderer, c.target);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  SDL_RenderClear(c.renderer);
  DrawingChanged();
  c.hasFocus = true;
  return true;
}

void CloseDisplay() {
  PlatformContext& c = Ctx();
  if (c.target) SDL_DestroyTexture(c.target);
  if (c.disc) SDL_DestroyTexture(c.disc);
  c.disc = nullptr;
  if (c.renderer) SDL_DestroyRenderer(c.renderer);
  if (c.window) SDL_DestroyWindow(c.window);
  c.target = nullptr;
  c.renderer = nullptr;
  c.window = nullptr;
  c.shown = false;
}

void SetWindowCaption(const std::string& caption) {
  if (Ctx().window) SDL_SetWindowTitle(Ctx().window, caption.c_str());
}

WindowHandle GameWindow() { return Ctx().window; }

WindowHandle ActiveWindow() {
  const PlatformContext& c = Ctx();
  return c.hasFocus ? c.window : nullptr;
}

void SetClsColor(int r, int g, int b) {
  PlatformContext& c = Ctx();
  c.clsRed = static_cast<Uint8>(r);
  c.clsGreen = static_cast<Uint8>(g);
  c.clsBlue = static_cast<Uint8>(b);
}

void Cls() {
  PlatformContext& c = Ctx();
  if (!c.renderer) return;
  SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(c.renderer, c.clsRed, c.clsGreen, c.clsBlue, 255);
  QueueClear();
}

// The game's screen, or a part of it, copied into the window as it is.
static void CopyScreen(const SDL_Rect* part, const SDL_Rect& onWindow) {
  PlatformContext& c = Ctx();
  SDL_SetTextureBlendMode(c.target, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(c.target, 255, 255, 255);
  SDL_SetTextureAlphaMod(c.target, 255);
  SDL_RenderCopy(c.renderer, c.target, part, &onWindow);
}

// The size of the window's own picture, which is the render target
// afterwards.
static SDL_Point WindowOutput() {
  PlatformContext& c = Ctx();
  SDL_Point out{0, 0};
  SDL_SetRenderTarget(c.renderer, nullptr);  // the output size asked below is the target's while one is set
  SDL_GetRendererOutputSize(c.renderer, &out.x, &out.y);
  return out;
}

// The screen scaled into the window's picture of that size, its borders
// black.
static void ComposeWindowOf(SDL_Point out) {
  PlatformContext& c = Ctx();
  const SDL_Rect place = ScreenPlacement(out.x, out.y);
  const int outW = out.x, outH = out.y;
  // Only the borders are cleared: the screen covers the rest.
  const SDL_Rect borders[4] = {{0, 0, outW, place.y},
                               {0, place.y + place.h, outW, outH - place.y - place.h},
                               {0, place.y, place.x, place.h},
                               {place.x + place.w, place.y, outW - place.x - place.w, place.h}};
  SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  SDL_RenderFillRects(c.renderer, borders, 4);
  CopyScreen(nullptr, place);
}

// The same into the window's picture, which is the render target afterwards.
static void ComposeWindow() { ComposeWindowOf(WindowOutput()); }

static bool Whole(const std::vector<SDL_Rect>& changed) {
  const PlatformContext& c = Ctx();
  return changed.size() == 1 && changed[0].w == c.screenWidth && changed[0].h == c.screenHeight;
}

// At a whole scale each screen pixel is a square of the window's, so a
// changed part of the screen is scaled alone into just its own squares. The
// software renderer keeps the window's picture between frames and shows
// only those; a graphics card's renderer draws its window anew each frame.
static bool ShowChangedParts(const std::vector<SDL_Rect>& changed, SDL_Point out) {
  PlatformContext& c = Ctx();
  if (!c.software || changed.empty() || Whole(changed)) return false;
  const SDL_Rect place = ScreenPlacement(out.x, out.y);
  const int scale = place.w / c.screenWidth;
  if (scale < 1 || place.w != c.screenWidth * scale || place.h != c.screenHeight * scale) return false;
  static std::vector<SDL_Rect> onWindow;  // kept from frame to frame
  onWindow.clear();
  for (const SDL_Rect& part : changed) {
    onWindow.push_back({place.x + part.x * scale, place.y + part.y * scale, part.w * scale, part.h * scale});
    CopyScreen(&part, onWindow.back());
  }
  SDL_RenderFlush(c.renderer);
  SDL_UpdateWindowSurfaceRects(c.window, onWindow.data(), static_cast<int>(onWindow.size()));
  return true;
}

constexpr auto framePeriod =
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / 60));

// Vsync is not reliable everywhere (or the display may refresh faster than
// 60 Hz), so every frame also waits out the rest of its 1/60 s, asleep: the
// system wakes the game on time to the tenth of a millisecond.
static void HoldFrameRate() {
  using namespace std::chrono;
  PlatformContext& c = Ctx();
  constexpr auto period = framePeriod;
  const bool counting = c.lastPresent != steady_clock::time_point{};
  auto now = steady_clock::now();
  if (counting && now - c.lastPresent < period) {
    std::this_thread::sleep_until(c.lastPresent + period);
    now = steady_clock::now();
  }
  // After a long stall, start counting afresh instead of racing to catch up.
  c.lastPresent = counting && now - c.lastPresent < 2 * period ? c.lastPresent + period : now;
}

// A frame shown again changes nothing on the screen, and nor would the
// frames after it while no input comes: the loop sleeps through them until
// an event arrives, a quarter of a second at most (a stop signal is seen by
// then), and counts them as presented, on the same 60 Hz beat. An event
// that comes within the first frame changes nothing to its timing.
static void SleepThroughRepeats() {
  using namespace std::chrono;
  PlatformContext& c = Ctx();
  constexpr int mostFrames = 15;
  if (c.lastPresent == steady_clock::time_point{}) {
    HoldFrameRate();
    return;
  }
  const auto until = c.lastPresent + mostFrames * framePeriod;
  for (auto now = steady_clock::now(); now < until; now = steady_clock::now()) {
    const auto left = duration_cast<milliseconds>(until - now).count() + 1;
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left))) break;  // input waits: take it now
  }
  const long long passed = (steady_clock::now() - c.lastPresent) / framePeriod;
  if (passed < 2) {
    HoldFrameRate();
    return;
  }
  const long long frames = std::min<long long>(passed, mostFrames);
  c.lastPresent += frames * framePeriod;
  c.framesPresented += static_cast<uint64_t>(frames - 1);  // this frame is counted by Flip
}

// The software renderer draws straight into a window of the screen's own
// size: going through the off-screen picture would copy every frame twice.
static bool DrawsStraightOnWindow() {
  const PlatformContext& c = Ctx();
  if (c.headless || !c.software) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(c.window, &w, &h);
  return w == c.screenWidth && h == c.screenHeight;
}

namespace {
bool comparing = false;
int unlike = 0;
bool repeatToCheck = false;  // a frame said to repeat the last, drawn anyway to check it

bool ReadRendered(std::vector<uint8_t>& rgba) {
  PlatformContext& c = Ctx();
  int width = c.screenWidth, height = c.screenHeight;
  if (!SDL_GetRenderTarget(c.renderer)) SDL_GetRendererOutputSize(c.renderer, &width, &height);
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  return SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

// Reads what was drawn, draws it again whole and reads that: a difference
// is told and counted.
void CompareWithWhole(const char* what, void (*drawWhole)()) {
  const PlatformContext& c = Ctx();
  std::vector<uint8_t> inPart, inFull;
  if (!ReadRendered(inPart)) return;
  drawWhole();
  if (!ReadRendered(inFull) || inPart == inFull) return;
  unlike++;
  const long pixel = (std::mismatch(inPart.begin(), inPart.end(), inFull.begin()).first - inPart.begin()) / 4;
  int width = c.screenWidth;
  if (!SDL_GetRenderTarget(c.renderer)) SDL_GetRendererOutputSize(c.renderer, &width, nullptr);
  std::fprintf(stderr, "frame %llu: the %s drawn in part differs from it drawn in full, first at (%ld, %ld)\n",
               static_cast<unsigned long long>(c.framesPresented), what, pixel % width, pixel / width);
}
}  // namespace

// A frame a screen said would repeat the last one was drawn after all: its
// commands must be the last frame's.
static void CheckRepeat() {
  if (!repeatToCheck) return;
  repeatToCheck = false;
  if (QueuedRepeatsLast()) return;
  unlike++;
  std::fprintf(stderr, "frame %llu: the screen was to repeat the last frame, but it draws another\n",
               static_cast<unsigned long long>(Ctx().framesPresented));
}

void CompareFramesWithFullRedraw(bool compare) {
  comparing = compare;
  DrawingChanged();  // the window is drawn whole first: a headless run never drew it
}
int FramesUnlikeFullRedraw() { return unlike; }
void DrawFramesInFull(bool full) { RedrawInFull(full); }

static void PresentFrame() {
  PlatformContext& c = Ctx();
  const bool straight = DrawsStraightOnWindow();
  if (straight != c.straight) DrawingChanged();
  c.straight = straight;
  if (straight && c.target) {  // a whole screen's worth of memory not needed now
    SDL_SetRenderTarget(c.renderer, nullptr);
    SDL_DestroyTexture(c.target);
    c.target = nullptr;
  }
  if (!straight && !HaveTarget()) return;
  SDL_SetRenderTarget(c.renderer, straight ? nullptr : c.target);
  static std::vector<SDL_Rect> changed;
  CheckRepeat();
  DrawQueuedFrame(changed);
  if (changed.empty()) return;  // the very picture of the last frame, which is on screen already
  if (comparing && !Whole(changed)) CompareWithWhole("screen", DrawLastAgainInFull);
  SDL_RenderFlush(c.renderer);    // draw the frame now rather than queue it forever
  // A headless run shows nothing, unless it compares: then its window is
  // drawn as a real one would be.
  if (c.headless && !comparing) return;
  if (straight) {
    SDL_UpdateWindowSurfaceRects(c.window, changed.data(), static_cast<int>(changed.size()));
    return;
  }
  const SDL_Point out = WindowOutput();
  if (!ShowChangedParts(changed, out)) {
    ComposeWindowOf(out);
    SDL_RenderPresent(c.renderer);
  } else if (comparing) {
    CompareWithWhole("window", ComposeWindow);
  }
  SDL_SetRenderTarget(c.renderer, c.target);
}

bool RepeatLastFrame() {
  const PlatformContext& c = Ctx();
  if (!c.renderer || !c.framesDrawn) return false;
  if (!comparing) return RepeatLastDrawn();
  // Compared, the frame is drawn as usual and checked to be the last again.
  repeatToCheck = true;
  return false;
}

void Flip() {
  PlatformContext& c = Ctx();
  if (!c.renderer) return;
  // A repeated frame draws the very texts of the last: none goes unused.
  const bool repeated = RepeatPending();
  if (c.framesDrawn) {
    PresentFrame();
  } else {
    DropQueuedFrame();
    repeatToCheck = false;
  }
  c.framesPresented++;
  if (ClockIsVirtual())
    AdvanceVirtualClock();
  else if (repeated)
    SleepThroughRepeats();
  else
    HoldFrameRate();
  if (!repeated) PurgeTextCache(false);
  PumpEvents();
  if (c.presentHook) c.presentHook();
}

uint64_t FramesPresented() { return Ctx().framesPresented; }

void SetPresentHook(std::function<void()> hook) { Ctx().presentHook = std::move(hook); }

void DrawFrames(bool on) { Ctx().framesDrawn = on; }

bool ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) {
  PlatformContext& c = Ctx();
  if (!c.renderer || (!c.straight && !HaveTarget())) return false;
  width = c.screenWidth;
  height = c.screenHeight;
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  SDL_SetRenderTarget(c.renderer, c.straight ? nullptr : c.target);
  // A picture drawn outside the frame loop (a tool's chart) is read before
  // any present: what it drew is still waiting in the queue.
  std::vector<SDL_Rect> changed;
  if (DrawingQueued()) DrawQueuedFrame(changed);
  return SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(),
                              width * 4) == 0;
}

bool ReadWindow(std::vector<uint8_t>& rgba, int& width, int& height) {
  PlatformContext& c = Ctx();
  if (!c.renderer) return false;
  if (c.straight) return ReadScreen(rgba, width, height);
  if (!HaveTarget()) return false;
  const SDL_Point out = WindowOutput();
  ComposeWindowOf(out);
  width = out.x;
  height = out.y;
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  const bool read = SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
  SDL_SetRenderTarget(c.renderer, c.target);
  return read;
}

// What read gives, as a PNG file; what names it in the error.
static bool SavePng(bool (*read)(std::vector<uint8_t>&, int&, int&), const char* what, const std::string& path,
                    std::string& error) {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  if (!read(rgba, width, height)) {
    error = std::string("the ") + what + " cannot be read";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  // The screen is opaque: drop whatever alpha the renderer left behind.
  for (int i = 3; i < width * height * 4; i += 4) rgba[static_cast<size_t>(i)] = 255;
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = std::string("cannot write ") + path + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

bool SaveScreenPng(const std::string& path, std::string& error) { return SavePng(ReadScreen, "screen", path, error); }

bool SaveWindowPng(const std::string& path, std::string& error) { return SavePng(ReadWindow, "window", path, error); }
