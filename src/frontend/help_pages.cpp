// The help panel: four illustrated pages turned with the arrows.
#include "assets/asset_bank.h"
#include "frontend/help_text.h"
#include "frontend/page_arrow.h"
#include "frontend/panel_frame.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"

namespace {
// Must match the number of entries in englishHelp and portugueseHelp, which pageNumber - 1
// indexes.
constexpr int helpPageCount = 4;

void DrawPage(const HelpPage& page, int left, int top) {
  SetFont(font26);
  DrawPanelTitle(page.title, left, top);
  SetFont(font20);
  SetColor(255, 255, 255);
  for (const HelpLine& line : page.lines) {
    if (!line.text) break;
    DrawText(line.text, static_cast<float>(left + line.x), static_cast<float>(top + line.y));
  }
  // A picture inside a line starts where the line's gap starts, whatever its
  // handle: the save point's and the level-up button's are their centres,
  // which stay on the line's top.
  for (const HelpPicture& picture : page.pictures) {
    if (picture.scale == 0) continue;
    const Image* image = images[picture.image];
    SetScale(picture.scale, picture.scale);
    DrawImage(image, static_cast<float>(left + picture.x) + image->handleX * picture.scale,
              static_cast<float>(top + picture.y));
  }
  SetScale(1, 1);
}

// The arrows' pictures have their handles at their centres; the click box is
// the scaled picture around that centre.
void PageArrows(int left, int top, int w, int h) {
  constexpr float scale = 0.7f;
  // Cut to a whole number before halving, as PageArrow cuts its click box: a picture 41 wide gives
  // 28, then 14.
  const int halfW = static_cast<int>(ImageWidth(images[imgSeta]) * scale) / 2;
  const int halfH = static_cast<int>(ImageHeight(images[imgSeta]) * scale) / 2;
  const int y = top + h - 30;
  int turn = 0;
  // The first page has no arrow back and the last none forward, which keeps pageNumber in 1..4.
  // The turn is added after both arrows have run, so both test the same page.
  if (panels.pageNumber < helpPageCount &&
      PageArrow(left + w - 30, y, left + w - 30 - halfW, y - halfH, scale, panels.nextArrowAlpha,
                panels.nextArrowHeld, 0))
    turn = 1;
  if (panels.pageNumber > 1 && PageArrow(left + 30, y, left + 30 - halfW, y - halfH, scale, panels.prevArrowAlpha,
                                         panels.prevArrowHeld, 180))
    turn = -1;
  panels.pageNumber += turn;
  SetAlpha(1);
}
}  // namespace

void DrawHelpPanel() {
  // Any number outside the pages becomes 1 before it is used as an index below.
  if (panels.pageNumber < 1 || panels.pageNumber > helpPageCount) panels.pageNumber = 1;
  const Image* frame = images[imgMolduraHelp];
  int left, top;
  DrawHelpFrame(left, top);
  // The page follows the language at once.
  const HelpPage* pages = options.language == "POR" ? portugueseHelp : englishHelp;
  DrawPage(pages[panels.pageNumber - 1], left, top);
  PageArrows(left, top, ImageWidth(frame), ImageHeight(frame));
  if (KeyHit(Key::Escape)) panels.helpOpen = 0;
}
