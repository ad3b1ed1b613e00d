#include "frame/play_frame.h"

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frame/door_frame.h"
#include "frame/hud_buttons.h"
#include "frame/quick_keys.h"
#include "frontend/dialogs.h"
#include "frontend/display_mode.h"
#include "frontend/tooltip.h"
#include "items/inventory_layer.h"
#include "items/merchant_screen.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/game_menu.h"
#include "state/current_location.h"
#include "state/game_state.h"
#include "state/screen_requests.h"
#include "state/utility.h"
#include "story/messages.h"
#include "story/quests.h"
#include "units/combat.h"
#include "units/effects.h"
#include "units/fires.h"
#include "units/loot.h"
#include "units/progression.h"
#include "units/projectiles.h"
#include "world/darkness.h"
#include "world/door.h"
#include "world/map_loader.h"
#include "world/map_rules.h"
#include "world/mini_map.h"
#include "world/room_view.h"
#include "world/unit_movement.h"
#include "world/world_tint.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
float hoverAlpha = 1.0f;
bool gameEnded = false;  // the won game's last door was passed this frame: the ending is asked for
float hoverStep = -0.1f;

bool OnGrid(int x, int y) { return x >= 0 && x < gridColumns && y >= 0 && y < gridRows; }

const Tunit* Hero() { return progress.player.get(); }
bool HeroDead() { return Hero() && Hero()->state == unitDead; }
int HeroLevelUpState() { return Hero() ? Hero()->levelUpState : levelUpNone; }

// The pointer shows the worn weapon.
void ChooseCursor() {
  pointer.cursorFrame = cursorPlain;
  const Tunit* hero = Hero();
  if (panels.inventoryOpen || !hero || hero->state == unitDead) return;
  // Slot 21 holds the worn weapon. With the slot empty the plain cursor chosen above stays.
  const auto& weapon = hero->inventory[21];
  if (weapon && weapon->item) pointer.cursorFrame = weapon->item->pointerFrame;
}

void DrawDarknessCover() { DrawDarknessCells(grids.tileVisible, flow.currentMap); }

// Loot under the pointer shows the blue square, and keeps the click from a
// door or an exit beneath it: the coins and items are taken first.
bool LootUnderPointer() {
  bool found = false;
  world.groundItemList.Walk([&](const std::shared_ptr<TgroundItem>& loot) { found = found || GroundItemUnderHand(*loot); });
  world.coinList.Walk([&](const std::shared_ptr<Tcoin>& coin) { found = found || CoinUnderHand(*coin); });
  return found;
}

void MapInteraction() {
  pointer.hoverKind = hoverNone;
  pointer.mouseTileX = (MouseX() - display.originX) / tileSize;
  pointer.mouseTileY = (MouseY() - display.originY) / tileSize;
  if (LootUnderPointer()) pointer.hoverKind = hoverObject;
  world.doorList.Walk([](const std::shared_ptr<Tdoor>& door) {
    if (DoorFrame(door)) gameEnded = true;
  });
  if (gameEnded) return;  // the ending follows this frame: the keys and timers are its own
  DrawDarknessCover();
  KeysInGame();
  if (!HeroDead()) TimedEffects();
}

void DrawHighlightSquare() {
  // Kinds from hoverNone upwards have no square. DrawPulsingSquare makes the same test, but
  // without this one squareShown would be set although nothing was drawn.
  if (pointer.hoverKind >= hoverNone || MouseY() >= display.originY + 576) return;
  // Kept apart from hoverKind, which DrawUnitLayer clears again for each unit it updates.
  pointer.squareShown = pointer.hoverKind;
  DrawPulsingSquare(hoverAlpha, hoverStep);
  SetAlpha(1.0f);
}


// The units of the room: shadows, pictures, and the names of the merchant
// and the save point under the pointer.
// Hidden chests, the portal and a lever appear slowly once revealed.
void FadeIn(Tunit& unit) {
  // An alpha of 0 means still hidden and is left alone: something else must lift it above 0 first.
  // From then on each frame adds 0.05, so a unit starting at 0.05 is solid after about 19 frames.
  if (unit.alpha <= 0 || unit.alpha >= 1) return;
  if (HiddenUntilRevealed(unit.type, flow.currentMap)) unit.alpha = std::min(1.0f, unit.alpha + 0.05f);
}

// A broken wall shows its rubble on the tiles beside it too: left and right
// where the passage runs sideways, above and below elsewhere.
void DrawBrokenWallSides(const Tunit& unit, float x, float y) {
  const bool wall = unit.type == unitBlocks || unit.type == unitLooseBlocks || unit.type == unitBrickBlocks;
  // Animation frame 3 is the broken wall. The pieces beside it come from frame 1 of the same
  // image.
  if (!wall || unit.animFrame != 3 || !BrokenWallShowsRubble(flow.currentMap) || !unit.image) return;
  SetAlpha(unit.alpha);
  const bool sideways = PassageRunsSideways(flow.currentMap);
  // One of the two offsets is always 0, so the pair of draws below serves both directions.
  const float dx = sideways ? tileSize : 0, dy = sideways ? 0 : tileSize;
  DrawImage(unit.image, x - dx, y - dy, 1);
  DrawImage(unit.image, x + dx, y + dy, 1);
}

// Walls, blocks and an unopened shelf under the hand let the room behind
// them show through.
bool SeeThroughUnderHand(const Tunit& unit, int tx, int ty) {
  if (tx != pointer.mouseTileX || ty != pointer.mouseTileY) return false;
  return (unit.type == unitShelves && unit.animFrame == 0) || unit.type == unitBlocks ||
         unit.type == unitLooseBlocks || unit.type == unitBrickBlocks;
}

void DrawUnitLayer() {
  world.unitList.Walk([](const std::shared_ptr<Tunit>& unit) {
    if (unit == progress.player || !OfCurrentLocation(*unit)) return;
    pointer.hoverKind = hoverNone;
    if (!UpdateUnit(unit)) return;  // it died
    DrawHighlightSquare();
    WorldTint();
    FadeIn(*unit);
    const int tx = static_cast<int>(std::floor(unit->tileCentreX / tileSize));
    const int ty = static_cast<int>(std::floor(unit->tileCentreY / tileSize));
    if (!OnGrid(tx, ty) || grids.tileVisible[tx][ty] != 1) return;
    const float x = static_cast<float>(display.originX) + unit->tileCentreX;
    const float y = static_cast<float>(display.originY) + unit->tileCentreY;
    const bool flat = IsFlatKind(unit->type);
    SetBlend(Blend::Alpha);
    SetAlpha(SeeThroughUnderHand(*unit, tx, ty) ? 0.6f : unit->alpha);
    if (!flat) DrawImage(images[imgSombra], x, y - 3, 1);
    if (unit->hurt == 1) {  // the hit flash
      SetBlend(Blend::Light);
      if (Millisecs() > unit->hurtTime + (unit->type < 1 ? 100 : 500)) unit->hurt = -1;
    }
    WorldTint();
    const float dy = !flat ? -6.0f : unit->type == unitHay ? -2.0f : 0.0f;
    if (unit->image) DrawImage(unit->image, x, y + dy, unit->animFrame);
    DrawBrokenWallSides(*unit, x, y + dy);
    SetBlend(Blend::Alpha);
    SetAlpha(1.0f);
    const bool pointedAt = tx == pointer.mouseTileX && ty == pointer.mouseTileY && !panels.overlayOpen;
    if (pointedAt && unit->type == unitMerchant) DrawTooltip(Tr("Merchant", "Mercador"));
    if (pointedAt && unit->type == unitSavePoint) DrawTooltip(Tr("Save game", "Salvar jogo"));
    DrawUnitEnergyBar(*unit);
  });
}

// The room the hero stands in keeps its picture, brighter than the others,
// inside a yellow border.
void MarkCurrentMiniMapRoom(int x, int y) {
  constexpr int border = 3;
  SetColor(255, 220, 0);
  const float w = miniMapPictureWidth, h = miniMapPictureHeight;
  const float left = static_cast<float>(x - border), top = static_cast<float>(y - border);
  DrawRect(left, top, w + 2 * border, border);
  DrawRect(left, top + h + border, w + 2 * border, border);
  DrawRect(left, top + border, border, h);
  DrawRect(left + w + border, top + border, border, h);
}

// The rooms of this floor seen so far, each where it lies in the castle.
void DrawMiniMapOverlay() {
  // These rooms are shifted a few pixels from their place on the regular grid, by map number.
  const std::initializer_list<int> nudgedRight{73, 75, 78, 79, 80, 81, 82}, nudgedLeft{74, 76, 77};
  int currentX = 0, currentY = 0;
  bool currentShown = false;
  world.miniMapCells.Walk([&](const std::shared_ptr<TminiMapCell>& cell) {
    if (cell->floor != flow.miniMapFloor || cell->visited != 1) return;
    // Fetched the first time the room is shown and then kept in the cell.
    if (!cell->image) cell->image = MiniMapPicture(cell->map);
    const bool current = cell->map == flow.currentMap;
    if (current)
      SetColor(255, 255, 255);
    else
      SetColor(155, 155, 155);
    int x = display.originX + miniMapStep * static_cast<int>(cell->x);
    if (std::find(nudgedRight.begin(), nudgedRight.end(), cell->map) != nudgedRight.end()) x += 4;
    if (std::find(nudgedLeft.begin(), nudgedLeft.end(), cell->map) != nudgedLeft.end()) x -= 5;
    const int y = display.originY + miniMapStep * static_cast<int>(cell->y);
    DrawImage(cell->image, static_cast<float>(x), static_cast<float>(y));
    if (current) currentX = x, currentY = y, currentShown = true;
  });
  // The border waits until all rooms are drawn, otherwise a neighbour drawn later could cover part
  // of it.
  if (currentShown) MarkCurrentMiniMapRoom(currentX, currentY);
  SetFont(font24);
  // Floor 0 is the underground and has a name instead of a number.
  const std::string suffix = flow.miniMapFloor != 0 ? Tr(" - Floor ", " - Andar ") + std::to_string(flow.miniMapFloor)
                                                    : Tr(" - Underground", " - Subterrâneo");
  const std::string title = Tr("Mini Map", "Mini Mapa") + suffix;
  SetColor(0, 0, 0);
  DrawText(title, static_cast<float>(display.originX + 20), static_cast<float>(display.originY + 20));
  SetColor(255, 0, 0);
  DrawText(title, static_cast<float>(display.originX + 22), static_cast<float>(display.originY + 22));
  SetColor(255, 255, 255);
}

void DrawGameOverCaption() {
  SetFont(font24);
  const std::string caption = Tr("Game Over", "Fim de Jogo");
  const int w = TextWidth(caption);
  // The height is that of the game menu's first row. The caption is left out while that menu is
  // open, so the two do not overlap.
  const int y = display.originY + ToInt(ui.gameMenuTable[0][menuY]);
  SetColor(0, 0, 0);
  DrawText(caption, static_cast<float>(display.originX + 414 - w / 2), static_cast<float>(y - 2));
  SetColor(255, 0, 0);
  DrawText(caption, static_cast<float>(display.originX + 416 - w / 2), static_cast<float>(y));
  SetColor(255, 255, 255);
}

// The panels over the room, top last. Returns how the play loop goes on.
PlayExit DrawPanels() {
  // DiscardUnusedClick reads these at the end of the frame, so they must start at 0 even when the
  // buttons are not drawn.
  hud.invButtonHover = hud.questButtonHover = 0;
  // The comparison relies on the order of the level-up states: those before levelUpChoosing leave
  // the buttons in place.
  if (!panels.gameMenuOpen && !panels.merchantOpen && !panels.miniMapOpen && HeroLevelUpState() < levelUpChoosing)
    HudButtons();
  SetFont(font20);
  QuickUseKeys();
  if (HeroLevelUpState() == levelUpChoosing) LevelUpChoice();
  if (HeroDead() && !panels.gameMenuOpen) DrawGameOverCaption();
  if (panels.merchantOpen) MerchantScreen();
  if (panels.questsOpen) QuestPanel();
  if (panels.gameMenuOpen) GameMenu();
  // Leaving here skips the rest of PlayFrame as well, so the frame that ends the game is not
  // flipped to the screen.
  if (panels.newGameConfirmOpen && ConfirmDialog("novo_jogo") == 1) return PlayExit::NewGame;
  if (panels.quitConfirmOpen && QuitDialog() == 1) return PlayExit::Quit;
  if (CastleSignAt(flow.currentMap, pointer.mouseTileX, pointer.mouseTileY))
    DrawTooltip(Tr("To Vashek's castle", "Para o castelo do Vashek"), 10);
  ResetDrawState();
  return PlayExit::Stay;
}

// Every action on the map needs a fresh press: a click nobody used is dropped.
// An entry dragged from the quick bar keeps its press until it is let go.
void DiscardUnusedClick() {
  // While an overlay is open or an item hangs on the pointer, the mouse state must outlive the
  // frame. The same goes for the open panels and hovered buttons below; a flush would cut off a
  // press they are still following.
  if (panels.overlayOpen || panels.heldItem) return;
  if (MouseHit(mouseLeft) || hud.invButtonHover || hud.questButtonHover || panels.inventoryOpen || panels.quitConfirmOpen || panels.gameMenuOpen ||
      HeroLevelUpState() >= levelUpChoosing || panels.merchantOpen || panels.questsOpen)
    return;
  FlushMouse();
}
}  // namespace

void StartPlayFrame() {
  hoverAlpha = 1.0f;
  hoverStep = -0.1f;
  StartLevelUpChoice();
}

PlayExit PlayFrame() {
  ToggleDisplayMode();
  Cls();
  gameEnded = false;
  pointer.squareShown = hoverNone;
  DrawPlayRoom();
  // The marks of the hero's wounds lie on the floor: the monsters, the loot
  // and the pointer's square stay in plain view over them.
  DrawBloodSplashes();
  if (!flow.mapChangePending) {
    ChooseCursor();
    if (!panels.overlayOpen) {
      MapInteraction();
    } else {
      DrawDarknessCover();
      if (HeroLevelUpState() < levelUpChoosing) {
        pointer.hoverKind = hoverNone;
        KeysInGame();
      }
    }
    if (gameEnded) return PlayExit::Won;
    if (OnGrid(pointer.mouseTileX, pointer.mouseTileY) && grids.tileVisible[pointer.mouseTileX][pointer.mouseTileY] == 0)
      pointer.hoverKind = hoverNone;
    if (CastleSignAt(flow.currentMap, pointer.mouseTileX, pointer.mouseTileY)) pointer.hoverKind = hoverObject;
    DrawHighlightSquare();
    if (!panels.overlayOpen) UpdateUnitPaths();
  }
  if (flow.mapChangePending || panels.overlayOpen || panels.quitConfirmOpen || panels.gameMenuOpen) DrawClosedDoors();
  ResetDrawState();
  DrawRemains();
  pointer.cursorFrame = UpdateCoins(pointer.cursorFrame);
  pointer.cursorFrame = UpdateGroundItems(pointer.cursorFrame);
  DrawPuffs(0);
  if (!flow.mapChangePending) DrawUnitLayer();
  ResetDrawState();
  UpdateFires();
  DrawSwings();
  UpdateMessages();
  DrawParticles();
  UpdateProjectiles();
  DrawDeathFx();
  DrawGroundItemTooltip();
  ResetDrawState();
  SetColor(255, 255, 255);
  ExitArrows();
  DrawStatusBar();
  if (panels.miniMapOpen) DrawMiniMapOverlay();
  PlayExit exit = PlayExit::Stay;
  if (!flow.mapChangePending) {
    exit = DrawPanels();
    if (exit != PlayExit::Stay) return exit;
  }
  ResetDrawState();
  InventoryLayer();
  DrawPuffs(1);
  if (!flow.mapChangePending) {
    if (!panels.gameMenuOpen && !panels.merchantOpen && !panels.miniMapOpen && !flow.transitionBusy) {
      SetFont(font18);
      HudButtonLabels();
    }
    if (!panels.overlayOpen) {
      SetFont(font20);
      ElixirTimers();
    }
    SetColor(255, 255, 255);
    DrawImage(images[imgMouse], static_cast<float>(MouseX()), static_cast<float>(MouseY()), pointer.cursorFrame);
  }
  const bool changingMap = flow.mapChangePending == 1;  // that frame is not shown
  // This room's unused clicks go before the next room fades in: a press
  // made while it fades in is the next room's first click.
  DiscardUnusedClick();
  if (changingMap) {
    LoadMap(2);
    WorldTint();
  }
  SetColor(255, 255, 255);
  if (!changingMap && !PageAsked()) Flip();
  return exit;
}
