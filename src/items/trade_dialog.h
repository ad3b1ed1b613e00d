// The dialog of one trade: the item, how many pieces (arrow keys or arrow
// buttons) at what total, Confirm and Cancel.
#pragma once

struct tInventario;

// Fills the dialog with a stack at a unit price and opens it; mode is the
// Buy or Sell button's flag, which stays set while the dialog is open.
void OpenTradeDialog(const tInventario& stack, int unitPrice, int& mode);

// One frame of the open dialog. True once it is done with (Confirm, after
// the trade, or Cancel): the merchant screen then closes it.
bool TradeDialog();
