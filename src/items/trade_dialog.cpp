/*
 * Runs the dialog that settles how many pieces are traded, with its state in panels.trade.
 * OpenTradeDialog fills that state, then TradeDialog draws and handles one frame at a time until
 * Confirm or Cancel ends it. The quantity is chosen before the total is drawn and Confirm is
 * tested, so all three agree within a frame. buyHeld doubles as the mode: 1 means a purchase,
 * anything else a sale.
 */
#include "items/trade_dialog.h"

#include <string>

#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/button.h"
#include "items/inventory_slots.h"
#include "items/item_lookup.h"
#include "items/merchant_trade.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
bool Buying() { return panels.trade.buyHeld == 1; }
int Total() { return panels.trade.quantity * panels.trade.unitPrice; }
// More than the hero's gold: the numbers turn red and Confirm is refused.
bool TooDear() { return Buying() && Total() > progress.player->gold; }

int FrameHeight() { return ImageHeight(images[imgMolduraLevelUp]); }

void SetTextColour() {
  if (TooDear())
    SetColor(255, 0, 0);
  else
    SetColor(255, 255, 255);
}

void DrawFrameAndIcon() {
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
  SetScale(1.0f, 1.1f);
  DrawImage(images[imgMolduraLevelUp], static_cast<float>(display.originX + 416),
            static_cast<float>(display.originY + 417 - FrameHeight() / 2));
  // The scale stays in force for later drawing, so it is put back before the icon.
  SetScale(1.0f, 1.0f);
  if (panels.trade.item) DrawItemIcon(*panels.trade.item, display.originX + 416, display.originY + 272);
}

// The chosen number of pieces, large, and the name with the total below it.
void DrawQuantityAndTotal() {
  const int ox = display.originX, oy = display.originY;
  SetFont(font66);
  const std::string count = std::to_string(panels.trade.quantity);
  int w = TextWidth(count), h = TextHeight(count);
  // The black copy goes first, 2 pixels up and left, to lie as a shadow under the coloured one.
  SetColor(0, 0, 0);
  DrawText(count, static_cast<float>(ox + 414 - w / 2), static_cast<float>(oy + 325 - h / 2));
  SetTextColour();
  DrawText(count, static_cast<float>(ox + 416 - w / 2), static_cast<float>(oy + 327 - h / 2));
  SetFont(font20);
  const std::string line = panels.trade.name + " (" + std::to_string(Total()) + Tr(" g.c.)", " m.o.)");
  w = TextWidth(line);
  const int H = FrameHeight();
  SetColor(0, 0, 0);
  DrawText(line, static_cast<float>(ox + 415 - w / 2), static_cast<float>(oy + 325 - H / 2));
  SetTextColour();
  DrawText(line, static_cast<float>(ox + 416 - w / 2), static_cast<float>(oy + 326 - H / 2));
}

// An arrow button beside the number: yellow under the pointer, yellow and
// lower while pressed or when its key was used this frame.
int QuantityArrow(ImageId image, int x, int& held, bool keyUsed) {
  const Image* arrow = images[image];
  const int sx = display.originX + x, sy = display.originY + 317 - ImageHeight(arrow) / 2;
  // The pointer area ignores the 3-pixel drop, so a pressed arrow does not slip from under the
  // pointer.
  const bool over = PointerOver(sx, sy, 33, 31);
  const int chosen = PushButton(over, held);
  const bool lowered = held || keyUsed;
  if (over || lowered)
    SetColor(255, 255, 0);
  else
    SetColor(255, 255, 255);
  SetScale(1.5f, 1.5f);
  DrawImage(arrow, static_cast<float>(sx), static_cast<float>(sy + (lowered ? 3 : 0)));
  SetScale(1.0f, 1.0f);
  SetColor(255, 255, 255);
  return chosen;
}

// Left takes one piece away, Right adds one, within 1 and the stack's size.
void ChooseQuantity() {
  TradeScreen& t = panels.trade;
  // Left wins when both keys were hit in the same frame.
  const bool less = KeyHit(Key::Left) > 0;
  const bool more = !less && KeyHit(Key::Right) > 0;
  if (less || more) FlushKeys();
  bool lessChosen = less, moreChosen = more;
  // A single piece shows no arrows; the keys are still read, but the bounds below leave the
  // quantity at 1.
  if (t.available > 1) {
    // The arrow call has to stand first because it also draws: with the key test in front, a key
    // hit would skip it.
    lessChosen = QuantityArrow(imgSetaEsq, 264, t.lessHeld, less) == 1 || less;
    moreChosen = QuantityArrow(imgSetaDir, 536, t.moreHeld, more) == 1 || more;
  }
  if (lessChosen && t.quantity > 1) t.quantity--;
  if (moreChosen && t.quantity < t.available) t.quantity++;
}

// Confirm refused (too dear) lies pressed with a grey caption.
void DrawRefusedButton(int x, int y, const std::string& label) {
  SetColor(255, 255, 255);
  DrawImage(images[imgBotoes], static_cast<float>(x), static_cast<float>(y), 1);
  SetColor(180, 180, 180);
  DrawButtonLabel(label, static_cast<float>(x + 71 - TextWidth(label) / 2),
                  static_cast<float>(y + 18 - TextHeight(label) / 2), false);
  SetColor(255, 255, 255);
}

// Confirm is refused while the hero cannot pay the total.
int ConfirmButton(int x, int y) {
  const std::string label = Tr("Confirm", "Confirma");
  // Gold equal to the total is enough: 3 pieces at 87 cost 261, refused with 260 gold and accepted
  // with 261.
  if (!TooDear()) return SmallButton(x, y, label, panels.trade.confirmHeld);
  // SmallButton is not called on this path, so a press begun while the total was affordable is
  // dropped by hand.
  panels.trade.confirmHeld = 0;
  DrawRefusedButton(x, y, label);
  return 0;
}

void Trade() {
  PlaySound(sounds.sndEffects[sndTrade], options.soundVolume, "som");
  TradeScreen& t = panels.trade;
  Tunit& hero = *progress.player;
  if (Buying()) {
    // The selection is cleared only after a completed trade, as the slot may now be empty.
    if (BuyFromMerchant(hero, *panels.merchant, t.stockSlot, t.quantity, t.unitPrice)) t.stockSlot = -1;
  } else if (SellToMerchant(hero, *panels.merchant, t.playerSlot, t.quantity, t.unitPrice)) {
    t.playerSlot = -1;
  }
}
}  // namespace

void OpenTradeDialog(const tInventario& stack, int unitPrice, int& mode) {
  TradeScreen& t = panels.trade;
  // Starts at the whole stack, so 7 pieces open at 7 and Left counts down.
  t.quantity = t.available = stack.quantity;
  t.unitPrice = unitPrice;
  t.item = stack.item;
  t.name = stack.item ? ItemName(*stack.item) : std::string();
  t.confirmHeld = t.cancelHeld = t.lessHeld = t.moreHeld = 0;
  mode = 1;
  panels.merchantDialogOpen = 1;
}

bool TradeDialog() {
  TradeScreen& t = panels.trade;
  DrawFrameAndIcon();
  ChooseQuantity();
  DrawQuantityAndTotal();
  const int y = display.originY + FrameHeight() / 4 + 315;
  SetFont(font18);
  const bool confirmed = ConfirmButton(display.originX + 266, y) == 1;
  const bool cancelled = SmallButton(display.originX + 424, y, Tr("Cancel", "Cancela"), t.cancelHeld) == 1;
  if (!confirmed && !cancelled) return false;
  // Has to run before the caller closes the dialog: CloseTradeDialog clears buyHeld, which Trade
  // reads to tell buying from selling.
  if (confirmed) Trade();
  FlushKeys();
  FlushMouse();
  return true;
}
