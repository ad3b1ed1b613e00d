#include "persistence/slot_page.h"

#include <vector>

#include "assets/asset_bank.h"
#include "frontend/button.h"
#include "frontend/display_mode.h"
#include "persistence/slot_captions.h"
#include "platform/audio.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "state/utility.h"

namespace {
constexpr int slotPressed = 3;   // the pressed flag's column of the slot table
constexpr int noticeWidth = 780;  // the reason wraps inside the play area
constexpr size_t noticeLines = 2;   // and takes no more room than the page leaves it

float X(int x) { return static_cast<float>(display.originX + x); }
float Y(int y) { return static_cast<float>(display.originY + y); }

// Words to lines no wider than width in the current font; a single word
// wider than that (a long path) gets a line of its own.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    // Tests the line with the word already added, so the space between them counts too. An empty
    // line is not pushed, or an overlong first word would leave a blank line above it.
    if (!line.empty() && TextWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    // Skips the space just found; after the last word this passes the end of the text and stops
    // the loop.
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void DrawCentred(const std::string& text, int y) {
  const int w = TextWidth(text);
  SetColor(0, 0, 0);
  // Half the width is taken off to centre the text: at 100 pixels wide the black copy starts at
  // 315 + 50 = 365 and the white at 366, one pixel higher.
  DrawText(text, X(415 - w / 2), Y(y));
  SetColor(255, 255, 255);
  DrawText(text, X(416 - w / 2), Y(y - 1));
}
}  // namespace

// A caption narrower than the button in the current font: a longer one (a
// damaged file's numbers) loses its end, marked by "...".
std::string FitSlotCaption(const std::string& caption, int width) {
  if (TextWidth(caption) <= width) return caption;
  std::string cut = caption;
  while (!cut.empty() && TextWidth(cut + "...") > width) {
    // The last letter goes whole: its UTF-8 continuation bytes, then its lead.
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    if (!cut.empty()) cut.pop_back();
  }
  return cut + "...";
}

Screen EnterSlotPage(Screen page) {
  const Screen previous = flow.screen;
  flow.screen = page;
  PauseAllChannels();
  FlushMouse();
  // The frame functions below do not read the files again, so a slot file changed while the page
  // is open needs another refresh.
  RefreshSlotCaptions();
  ClearSlotPageNotice();
  return previous;
}

void LeaveSlotPage(Screen previous) {
  ClearSlotPageNotice();
  // Undoes the grey that BeginSlotPageFrame sets for clearing the screen.
  SetClsColor(0, 0, 0);
  ResetDrawState();
  ResumeAllChannels();
  flow.screen = previous;
}

void BeginSlotPageFrame(const std::string& title) {
  // Comes first because a switch of display mode can change the background chosen below and the
  // origin that X and Y add.
  ToggleDisplayMode();
  pointer.cursorFrame = cursorPlain;
  SetClsColor(60, 60, 60);
  Cls();
  ResetDrawState();
  DrawImage(images[display.fullScreen == 1 ? imgFundoMenu1 : imgFundoMenu0], 0, 0);
  SetFont(font66);
  const int w = TextWidth(title);
  SetColor(0, 0, 0);
  DrawText(title, X(416 - w / 2), Y(40));
  SetColor(63, 78, 205);
  DrawText(title, X(418 - w / 2), Y(42));
  SetColor(255, 255, 255);
}

int SlotButton(int slot, bool reacts, SlotLook look) {
  auto& row = ui.saveSlotTable[slot - 1];
  const int x = display.originX + ToInt(row[menuX]), y = display.originY + ToInt(row[menuY]);
  const bool greyed = look == SlotLook::Greyed;
  const bool over = reacts && !greyed && PointerOver(x, y, ImageWidth(imgButton), ImageHeight(imgButton));
  const int chosen = PushButton(over, row[slotPressed]);  // off the button it lets go
  const int room = ImageWidth(imgButton) - 20;
  SetFont(font20);
  if (TextWidth(row[menuLabel]) > room) SetFont(font16);
  const std::string caption = FitSlotCaption(row[menuLabel], room);
  if (look == SlotLook::Selected)
    SetColor(255, 255, 0);
  else
    SetColor(255, 255, 255);
  if (greyed)
    DrawEmptySlotButton(x, y, caption);
  else
    DrawLongButton(x, y, caption, row[slotPressed] == "1", over);
  SetColor(255, 255, 255);
  if (chosen) {
    FlushKeys();
    FlushMouse();
  }
  return chosen;
}

void DrawCancelHint(const std::string& hint) {
  SetFont(font20);
  const int w = TextWidth(hint), h = ScreenHeight();
  SetColor(0, 0, 0);
  // Measured from the foot of the whole screen, not through Y, so the hint stays there in both
  // display modes.
  DrawText(hint, X(416 - w / 2), static_cast<float>(h - 35));
  SetColor(255, 255, 0);
  DrawText(hint, X(417 - w / 2), static_cast<float>(h - 34));
  SetColor(255, 255, 255);
}

namespace {
void DrawShadowedLine(const std::string& text, int y, int r, int g, int b) {
  const int w = TextWidth(text);
  SetColor(0, 0, 0);
  DrawText(text, X(415 - w / 2), Y(y));
  SetColor(r, g, b);
  DrawText(text, X(416 - w / 2), Y(y));
  SetColor(255, 255, 255);
}
}  // namespace

void DrawRedLine(const std::string& text, int y) { DrawShadowedLine(text, y, 255, 50, 50); }

// Green, never the red of a failure: the player must read at a glance that
// his game is kept.
void DrawGoodNewsLine(const std::string& text, int y) { DrawShadowedLine(text, y, 90, 230, 90); }

void DrawSlotPageNotice(int y, const Font* headlineFont) {
  if (panels.slotPageNotice.empty()) return;
  SetFont(headlineFont);
  DrawRedLine(panels.slotPageNotice, y);
  y += TextHeight(panels.slotPageNotice) + 4;
  SetFont(font16);
  std::vector<std::string> lines = WrapWords(panels.slotPageReason, noticeWidth);
  if (lines.size() > noticeLines) {  // never over the buttons below
    lines.resize(noticeLines);
    lines.back() += " ...";
  }
  for (const std::string& line : lines) {
    DrawCentred(line, y);
    y += TextHeight(line) + 2;
  }
}

void SetSlotPageNotice(const std::string& headline, const std::string& reason) {
  panels.slotPageNotice = headline;
  // The slot files all lie in one folder: their names say enough here.
  panels.slotPageReason = reason;
  const std::string folder = DataDir();
  for (size_t at = panels.slotPageReason.find(folder); at != std::string::npos;
       at = panels.slotPageReason.find(folder, at))
    panels.slotPageReason.erase(at, folder.size());
}

void ClearSlotPageNotice() {
  panels.slotPageNotice.clear();
  panels.slotPageReason.clear();
}

void EndSlotPageFrame() {
  SetColor(255, 255, 255);
  // Drawn last so that the pointer lies over everything else on the page.
  DrawImage(images[imgMouse], static_cast<float>(MouseX()), static_cast<float>(MouseY()), pointer.cursorFrame);
  Flip();
}
