/*
 * Shows the story as a loop of its own, one page at a time, until the player starts the journey or
 * presses Escape. Each pass handles the display mode and Escape, draws the backdrop and panel,
 * lets the arrows change the page, then draws the page and the start button. The page lives in
 * panels.pageNumber, which is not reset here, so it must already be between 1 and 5 on entry. Both
 * ways out put flow.screen back to what it was.
 */
#include "frame/story_screen.h"

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frame/story_text.h"
#include "frame/title_menu.h"
#include "frontend/button.h"
#include "frontend/display_mode.h"
#include "frontend/page_arrow.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
struct StoryLayout {
  int px, py, pw, ph;
};

// Centres the panel on a point 416 right and 337 down from the display's origin. It is worked out
// anew each frame, after ToggleDisplayMode, so it follows the current origin.
StoryLayout Layout() {
  const Image* panel = images[imgBackgroundHistoria];
  StoryLayout l;
  l.pw = ImageWidth(panel);
  l.ph = ImageHeight(panel);
  l.px = display.originX + 416 - l.pw / 2;
  l.py = display.originY + 337 - l.ph / 2;
  return l;
}

void DrawBackdrop() {
  ResetDrawState();
  SetColor(70, 70, 70);
  if (display.fullScreen == 1) DrawImage(images[imgBackground], 0, 0);
  DrawImage(images[display.fullScreen == 1 ? imgFundoMenu1 : imgFundoMenu0], 0, 0);
  SetColor(255, 255, 255);
  DrawGameLogos();
}

void DrawPage(const StoryLayout& l, float fade) {
  // Pages count from 1 but the table and the picture's frames from 0: page 5 reads entry 4.
  const StoryPage& page = storyPages[panels.pageNumber - 1];
  SetAlpha(fade);
  DrawImage(images[imgHistoria], static_cast<float>(l.px + 96), static_cast<float>(l.py + 61), panels.pageNumber - 1);
  if (panels.pageNumber == 1) {  // the campfire's glow
    SetBlend(Blend::Light);
    SetColor(255, 255, 85);
    SetAlpha(0.05f);
    DrawOval(static_cast<float>(l.px + 315), static_cast<float>(l.py + 110), 100, 100);
    SetBlend(Blend::Alpha);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
  }
  // Any language other than POR falls back to English.
  const auto& lines = options.language == "POR" ? page.portuguese : page.english;
  for (size_t i = 0; i < lines.size(); i++)
    DrawText(lines[i], static_cast<float>(l.px + 25), static_cast<float>(display.originY + 405 + 25 * static_cast<int>(i)));
}
}  // namespace

int StoryScreen() {
  const Screen previous = flow.screen;
  flow.screen = Screen::Story;
  float storyFade = 0.0f;
  int startButtonHeld = 0;
  for (;;) {
    ToggleDisplayMode();
    if (KeyHit(Key::Escape)) {
      FlushMouse();
      FlushKeys();
      flow.screen = previous;
      return 0;
    }
    Cls();
    pointer.cursorFrame = cursorPlain;
    DrawBackdrop();
    SetFont(font20);
    SetAlpha(storyFade);  // the panel shows at the fade reached before this frame
    storyFade += 0.02f;
    // The fade passes 1 after about fifty frames and is then held at 1.5, so the button test below
    // stays true and the value stops growing.
    if (storyFade > 1.0f) storyFade = 1.5f;
    const StoryLayout l = Layout();
    DrawImage(images[imgBackgroundHistoria], static_cast<float>(l.px), static_cast<float>(l.py));
    // The limits on both arrows keep the page within storyPages. They run before DrawPage, so a
    // turned page shows in the same frame.
    if (panels.pageNumber < 5 && PageArrow(l.px + l.pw - 50, l.py + l.ph / 2 - 24, l.px + l.pw - 70,
                                           l.py + l.ph / 2 - 43, 0.8f, panels.nextArrowAlpha, panels.nextArrowHeld, 0))
      panels.pageNumber++;
    if (panels.pageNumber > 1 && PageArrow(l.px + 50, l.py + l.ph / 2 - 24, l.px + 33, l.py + l.ph / 2 - 44, 0.8f,
                                           panels.prevArrowAlpha, panels.prevArrowHeld, 180))
      panels.pageNumber--;
    DrawPage(l, storyFade);

    // The start button wakes up after the first second.
    const Image* button = startButtonHeld ? images[imgButtonLongBluePressed] : images[imgButtonLongBlue];
    // A held button and its label are drawn 4 pixels lower, at 554 instead of 550, while the area
    // tested for the pointer stays at 550.
    const int d = startButtonHeld ? 24 : 20;
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    DrawImage(button, static_cast<float>(display.originX + 416 - ImageWidth(button) / 2),
              static_cast<float>(display.originY + d + 530));
    const std::string label = Tr("Start your journey!", "Inície sua jornada!");
    const int bw = ImageWidth(images[imgButtonLongBlue]), bh = ImageHeight(images[imgButtonLongBlue]);
    bool over = false;
    if (storyFade > 1.0f) {
      over = PointerOver(display.originX + 416 - bw / 2, display.originY + 550, bw, bh);
      if (PushButton(over, startButtonHeld)) {
        flow.screen = previous;
        return 1;
      }
      if (over && !MouseDown(mouseLeft)) FlushMouse();
    }
    SetFont(font20);
    DrawButtonLabel(label, static_cast<float>(display.originX + 416 - TextWidth(label) / 2),
                    static_cast<float>(display.originY + d + 540), over);
    // Clears the colour and alpha left by the label, so they do not carry over to the pointer.
    ResetDrawState();
    DrawImage(images[imgMouse], static_cast<float>(MouseX()), static_cast<float>(MouseY()), pointer.cursorFrame);
    Flip();
  }
}
