// What the merchant asks and pays. A young hero is given a discount on both:
// the lower his level, the less he pays and the less he is paid.
#pragma once

struct tItem;

// 0.6 at level 1, then 0.1 more per level up to 1.0 from level 5 on; single
// precision, as the prices have always been worked out.
float PriceFactor(int level);

// The price of one piece, truncated to whole coins.
int BuyPrice(const tItem& item, int level);
int SellPrice(const tItem& item, int level);
