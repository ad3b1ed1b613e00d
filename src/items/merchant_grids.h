// The two grids of the trade screen: a page of the merchant's stock and the
// hero's quick bar and bag, where the pointer picks the stack to trade.
#pragma once

// Draws both grids; while no dialog covers them, a click selects or drops a
// stack (only what the hero can afford, only what the merchant buys).
void MerchantGrids(bool dialogOpen);

// The name and price of the stack under the pointer.
void MerchantTooltips();
