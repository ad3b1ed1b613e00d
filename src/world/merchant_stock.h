// The wares a merchant offers, drawn when he is first met.
#pragma once

#include "state/unit.h"

void DrawMerchantStock(Tunit& merchant);
