#include "items/merchant_screen.h"

#include <string>

#include "assets/asset_bank.h"
#include "frontend/button.h"
#include "frontend/page_arrow.h"
#include "items/merchant_grids.h"
#include "items/merchant_prices.h"
#include "items/trade_dialog.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
// A caption over a grid, on the pressed long button in the banner's colour.
void DrawBanner(int centreX, int r, int g, int b, const std::string& caption) {
  const int w = ImageWidth(imgButtonPressed), h = ImageHeight(imgButtonPressed);
  const int x = display.originX + centreX - w / 2, y = display.originY + 25;
  SetColor(r, g, b);
  DrawImage(imgButtonPressed, static_cast<float>(x), static_cast<float>(y));
  SetColor(255, 255, 0);
  DrawText(caption, static_cast<float>(x + w / 2 - TextWidth(caption) / 2),
           static_cast<float>(y + h / 2 - TextHeight(caption) / 2));
}

// The page arrow sits on a plate of its own with the page count beside it,
// so that over the open room it reads as the stock's page turner and not as
// an exit arrow at the edge of the room.
void DrawStockPagePlate(bool second) {
  const float x = static_cast<float>(display.originX + 322), y = static_cast<float>(display.originY + 419);
  constexpr float w = 90, h = 50;
  SetColor(0, 0, 0);
  SetAlpha(0.6f);
  DrawRect(x, y, w, h);
  SetAlpha(1.0f);
  SetColor(150, 120, 60);  // the brass of the slot frames
  DrawRect(x, y, w, 1);
  DrawRect(x, y + h - 1, w, 1);
  DrawRect(x, y, 1, h);
  DrawRect(x + w - 1, y, 1, h);
  SetFont(font18);
  const std::string count = second ? "2/2" : "1/2";
  const float centre = static_cast<float>(display.originX + (second ? 388 : 343));
  SetColor(0, 0, 0);
  DrawText(count, centre - static_cast<float>(TextWidth(count) / 2) - 1, y + 14);
  SetColor(230, 210, 150);
  DrawText(count, centre - static_cast<float>(TextWidth(count) / 2), y + 15);
  SetColor(255, 255, 255);
}

// The arrow below the stock turns to the other page, dropping the stock
// selection; page 2's arrow points back.
void StockPageArrow(bool dialogOpen) {
  TradeScreen& t = panels.trade;
  const int ox = display.originX, oy = display.originY;
  const bool second = t.page == 2;
  DrawStockPagePlate(second);
  const int turned = second ? PageArrow(ox + 345, oy + 444, ox + 330, oy + 424, 0.8f, t.pageArrowAlpha[1],
                                        t.pageArrowHeld, 180, !dialogOpen)
                            : PageArrow(ox + 384, oy + 444, ox + 367, oy + 424, 0.8f, t.pageArrowAlpha[0],
                                        t.pageArrowHeld, 0, !dialogOpen);
  SetAlpha(1.0f);
  if (!turned) return;
  t.page = second ? 1 : 2;
  t.stockSlot = -1;
}

void DrawGoldLine() {
  const std::string line = Tr("Golden coins: ", "Moedas de ouro: ") + std::to_string(progress.player->gold);
  SetColor(0, 0, 0);
  DrawText(line, static_cast<float>(display.originX + 515), static_cast<float>(display.originY + 297));
  SetColor(255, 255, 255);
  DrawText(line, static_cast<float>(display.originX + 516), static_cast<float>(display.originY + 298));
}

// A long button of the bottom row; it answers only while no dialog is open,
// and a greyed one (nothing selected to trade) still clicks but does nothing.
int BottomButton(int x, const std::string& label, int& held, bool greyed, bool dialogOpen) {
  const int sx = display.originX + x, sy = display.originY + 477;
  const bool over = !dialogOpen && PointerOver(sx, sy, ImageWidth(imgButton), ImageHeight(imgButton));
  const int chosen = dialogOpen ? 0 : PushButton(over, held);
  SetColor(255, 255, 255);
  DrawLongButton(sx, sy, label, held != 0, over, greyed);
  return chosen;
}

void CloseScreen() {
  panels.overlayOpen = 0;
  panels.merchantOpen = 0;
  FlushMouse();
  FlushKeys();
}

// Buy and Sell open the dialog on the selected stack; Quit closes the screen.
// Returns false once the screen is closed.
bool BottomButtons(bool dialogOpen) {
  TradeScreen& t = panels.trade;
  const int w = ImageWidth(imgButton);
  const bool buy = BottomButton(76, Tr("Buy", "Comprar"), t.buyHeld, t.stockSlot < 0, dialogOpen);
  const bool sell = BottomButton(81 + w, Tr("Sell", "Vender"), t.sellHeld, t.playerSlot < 0, dialogOpen);
  const bool quit = BottomButton(634 - w / 2, Tr("Quit", "Sair"), t.quitHeld, false, dialogOpen);
  const Tunit& hero = *progress.player;
  if (buy && t.stockSlot >= 0) {
    if (const auto& stack = panels.merchant->inventory[static_cast<size_t>(t.stockSlot)])
      OpenTradeDialog(*stack, BuyPrice(*stack->item, hero.level), t.buyHeld);
  }
  if (sell && t.playerSlot >= 0) {
    if (const auto& stack = hero.inventory[static_cast<size_t>(t.playerSlot)])
      OpenTradeDialog(*stack, SellPrice(*stack->item, hero.level), t.sellHeld);
  }
  if (!quit) return true;
  CloseScreen();
  return false;
}
}  // namespace

void OpenMerchantScreen(const std::shared_ptr<Tunit>& merchant) {
  panels.merchant = merchant;
  panels.merchantOpen = 1;
  panels.merchantDialogOpen = 0;
  panels.overlayOpen = 1;
  panels.trade = TradeScreen{};  // first page, nothing selected, no button held
}

void CloseTradeDialog() {
  TradeScreen& t = panels.trade;
  panels.merchantDialogOpen = 0;
  t.buyHeld = t.sellHeld = 0;
  t.confirmHeld = t.cancelHeld = t.lessHeld = t.moreHeld = 0;
}

void MerchantScreen() {
  if (panels.quitConfirmOpen || panels.newGameConfirmOpen || !panels.merchant || !progress.player) return;
  const bool dialogOpen = panels.merchantDialogOpen == 1;
  pointer.cursorFrame = cursorPlain;
  SetFont(font24);
  SetBlend(Blend::Alpha);
  DrawBanner(196, 255, 130, 0, Tr("Merchant's", "Mercador"));
  DrawBanner(634, 255, 255, 255, Tr("Yours", "Seu"));
  MerchantGrids(dialogOpen);
  StockPageArrow(dialogOpen);
  SetFont(font24);
  DrawGoldLine();
  if (!BottomButtons(dialogOpen)) return;
  if (panels.merchantDialogOpen == 0) MerchantTooltips();
  if (panels.merchantDialogOpen == 1 && TradeDialog()) CloseTradeDialog();
  SetColor(255, 255, 255);
  FlushMouse();
}
