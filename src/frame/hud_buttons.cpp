/*
 * Draws the inventory and quest buttons and opens or closes their panels. Button keeps the hover
 * and held state in hud from frame to frame and calls the panel's toggle when a click completes.
 * HudButtonLabels reads the hover flags that HudButtons sets, so it belongs after it in a frame.
 * Opening either panel closes the other, while overlayOpen is set and cleared along with them.
 */
#include "frame/hud_buttons.h"

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/tooltip.h"
#include "items/slot_layout.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"
#include "story/quests.h"

HudButtonState hud;

namespace {
void ToggleInventory() {
  if (panels.inventoryOpen) {
    panels.overlayOpen = panels.inventoryOpen = 0;
  } else {
    panels.questsOpen = 0;
    panels.overlayOpen = panels.inventoryOpen = 1;
    FlushMouse();
  }
  // An item held by the pointer is let go whether the panel opens or closes.
  panels.heldItem.reset();
}

void ToggleQuests() {
  if (panels.questsOpen) {
    panels.overlayOpen = panels.questsOpen = 0;
    return;
  }
  panels.questsOpen = panels.overlayOpen = 1;
  panels.inventoryOpen = 0;
  panels.heldItem.reset();
  panels.questPage = 1;
  panels.nextArrowAlpha = panels.prevArrowAlpha = 0.4f;
  CheckQuests();
  FlushMouse();
}

// A click completes on the frame after the press.
void Button(int x, int y, int frame, int& hover, int& held, bool panelOpen, void (*act)()) {
  if (RectsOverlap(x, y, 24, 24, MouseX(), MouseY(), 1, 1)) {
    hover = 1;
    pointer.cursorFrame = cursorPlain;
    if (MouseHit(mouseLeft)) {
      pointer.cursorFrame = cursorPressed;
      // A second press that arrives before the action has run finds held at 1 and stays silent.
      if (held != 1) PlaySound(sounds.sndEffects[sndClick], options.soundVolume, "som");
      held = 1;
    } else if (held == 1) {
      act();
      held = 0;
    }
  } else {
    hover = 0;
  }
  SetColor(255, 255, 255);
  // The button glows while its panel is open as well as under the pointer; the blend is set back
  // afterwards for later drawing.
  SetBlend(panelOpen || hover ? Blend::Light : Blend::Alpha);
  DrawImage(images[imgSimbolos], static_cast<float>(x), static_cast<float>(y), frame);
  SetBlend(Blend::Alpha);
}

// The button's name beside the pointer: left for the inventory, right for the quests.
void Label(const std::string& text, bool leftOfPointer) {
  const int mx = MouseX(), w = TextWidth(text);
  if (leftOfPointer)
    DrawLabelBox(text, mx - w - 10, mx - w - 9, mx - w - 5, MouseY() - 7);
  else
    DrawLabelBox(text, mx + 30, mx + 31, mx + 36, MouseY() - 7);
}
}  // namespace

void HudButtons() {
  const auto [sx, sy] = SlotPlace(4);
  const int y = display.originY + sy - 10;
  Button(display.originX + sx + 85, y, 0, hud.invButtonHover, hud.invButtonHeld, panels.inventoryOpen, ToggleInventory);
  Button(display.originX + sx + 115, y, 1, hud.questButtonHover, hud.questButtonHeld, panels.questsOpen, ToggleQuests);
}

void HudButtonLabels() {
  SetBlend(Blend::Alpha);
  if (hud.invButtonHover) Label(Tr("Inventory", "Inventário"), true);
  if (hud.questButtonHover) Label(Tr("Quests", "Buscas"), false);
}
