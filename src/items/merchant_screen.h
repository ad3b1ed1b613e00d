// The merchant's trade screen: his stock on the left in two pages, the
// hero's quick bar and bag on the right, Buy, Sell and Quit below, and the
// dialog that chooses how many pieces change hands.
#pragma once

#include <memory>

#include "state/unit.h"

// Opens the screen on the first page with nothing selected; the room freezes
// behind it.
void OpenMerchantScreen(const std::shared_ptr<Tunit>& merchant);

// One frame of the screen, while panels.merchantOpen is 1.
void MerchantScreen();

// Closes the trade dialog only, leaving the screen open (Cancel, Confirm or
// Escape).
void CloseTradeDialog();
