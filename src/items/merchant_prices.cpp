#include "items/merchant_prices.h"

#include "state/item.h"

float PriceFactor(int level) {
  switch (level) {
    case 1: return 0.6f;
    case 2: return 0.7f;
    case 3: return 0.8f;
    case 4: return 0.9f;
    default: return 1.0f;
  }
}

// The factor's float rounding shows in the price: 0.7f is a hair below 0.7,
// so a price of 100 sells for 69 at level 2.
int BuyPrice(const tItem& item, int level) {
  return static_cast<int>(static_cast<double>(item.price) * 1.25 * static_cast<double>(PriceFactor(level)));
}

int SellPrice(const tItem& item, int level) {
  return static_cast<int>(static_cast<double>(item.price) * static_cast<double>(PriceFactor(level)));
}
