/*
 * Runs and draws push buttons one frame at a time; what has to last between frames is the held
 * flag, which the caller owns. PushButton turns the pointer and mouse state into that flag and a
 * one-frame result. SmallButton and ShortButton settle the input first and then draw from the
 * updated flag, while the long buttons are only drawn here and leave their input to the caller.
 * Drawing that switches to white for the picture puts the caller's colour back before returning.
 */
#include "frontend/button.h"

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

int PushButton(bool over, int& held) {
  if (!over) {
    held = 0;
    return 0;
  }
  if (MouseDown(mouseLeft)) {
    pointer.cursorFrame = cursorPressed;
    // Only the change from 0 to 1 clicks, or the sound would start again on each frame the mouse
    // stays down.
    if (held != 1) PlaySound(sounds.sndEffects[sndClick], options.soundVolume, "som");
    held = 1;
    return 0;
  }
  // The mouse is up here, so a flag still set means it was let go over the button; clearing it
  // keeps the result to one frame.
  if (held == 1) {
    held = 0;
    return 1;
  }
  return 0;
}

// GCC 12 warns falsely that copying the one-letter literal into the string
// may overlap (-Wrestrict from inside the inlined std::string code, GCC bug
// 105329); it is the one place the warning is silenced.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void SetHeldCell(std::string& heldCell, bool held) { heldCell = held ? "1" : "0"; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

int PushButton(bool over, std::string& heldCell) {
  // Any text but "1" counts as not held.
  int held = heldCell == "1" ? 1 : 0;
  int chosen = PushButton(over, held);
  SetHeldCell(heldCell, held);
  return chosen;
}

bool PointerOver(int x, int y, int w, int h) { return RectsOverlap(x, y, w, h, MouseX(), MouseY(), 1, 1) == 1; }

// Leaves the colour yellow after an over label, so callers set their own again.
void DrawButtonLabel(const std::string& label, float x, float y, bool over) {
  if (over) {
    SetColor(0, 0, 0);
    DrawText(label, x - 1, y - 1);
    SetColor(255, 255, 0);
  }
  DrawText(label, x, y);
}

namespace {
// The long button's picture imageDrop pixels below (x, y) and its label
// centred on the button, labelDrop pixels lower.
void DrawLongButtonAs(const Image* image, int x, int y, int imageDrop, int labelDrop, const std::string& label,
                      bool over, bool greyed) {
  int r, g, b;
  GetColor(r, g, b);
  SetColor(255, 255, 255);
  DrawImage(image, static_cast<float>(x), static_cast<float>(y + imageDrop));
  const float lx = static_cast<float>(x + ImageWidth(image) / 2 - TextWidth(label) / 2);
  // Measured from y and not from the dropped picture, so the two drops are independent: an empty
  // slot uses 0 and 4.
  const float ly = static_cast<float>(y + ImageHeight(image) / 2 - TextHeight(label) / 2 + labelDrop);
  SetColor(r, g, b);
  if (greyed) SetColor(180, 180, 180);
  // Without the mask the yellow of an over label would replace the grey.
  DrawButtonLabel(label, lx, ly, over && !greyed);
  SetColor(r, g, b);
}
}  // namespace

void DrawLongButton(int x, int y, const std::string& label, bool held, bool over, bool greyed) {
  const bool pressed = held || greyed;
  const int d = pressed ? 4 : 0;
  DrawLongButtonAs(pressed ? imgButtonPressed : imgButton, x, y, d, d, label, over, greyed);
}

void DrawEmptySlotButton(int x, int y, const std::string& label) {
  DrawLongButtonAs(imgButton, x, y, 0, 4, label, false, true);
}

int SmallButton(int x, int y, const std::string& label, int& held, bool active) {
  const Image* strip = images[imgBotoes];
  // An inactive button counts as not over, so PushButton also clears a press already begun.
  const bool over = active && PointerOver(x, y, ImageWidth(strip), ImageHeight(strip));
  const int chosen = PushButton(over, held);
  const int d = held ? 3 : 0;
  int r, g, b;
  GetColor(r, g, b);
  SetColor(255, 255, 255);
  DrawImage(strip, static_cast<float>(x), static_cast<float>(y + d), held ? 1 : 0);
  // 71 and 18 are half of the 142 x 37 picture, rounded down; a label 40 wide starts at x + 51.
  DrawButtonLabel(label, static_cast<float>(x + 71 - TextWidth(label) / 2),
                  static_cast<float>(y + 18 - TextHeight(label) / 2 + d), over);
  SetColor(r, g, b);
  return chosen;
}

int ShortButton(int x, int y, const std::string& label, int& held, bool active, bool shownPressed, bool lit) {
  constexpr float scale = 0.75f;
  const int w = static_cast<int>(ImageWidth(imgButton) * scale), h = static_cast<int>(ImageHeight(imgButton) * scale);
  const bool over = active && PointerOver(x, y, w, h);
  // The assignment does two things: it drops a pending press and gives 0 as the result.
  const int chosen = active ? PushButton(over, held) : (held = 0);
  const bool pressed = held == 1 || shownPressed;
  const int d = pressed ? 4 : 0;
  int r, g, b;
  GetColor(r, g, b);
  SetColor(255, 255, 255);
  SetScale(scale, scale);
  DrawImage(pressed ? imgButtonPressed : imgButton, static_cast<float>(x), static_cast<float>(y + d));
  // Back to full size before the label, which does not shrink with the picture; w and h are
  // already scaled, so it still centres.
  SetScale(1, 1);
  const float lx = static_cast<float>(x + w / 2 - TextWidth(label) / 2);
  const float ly = static_cast<float>(y + h / 2 - TextHeight(label) / 2 + d);
  SetColor(r, g, b);
  DrawButtonLabel(label, lx, ly, over || lit);
  SetColor(r, g, b);
  return chosen;
}
