// The wares a merchant offers, drawn when he is first met.
#pragma once

#include "units/unit.h"

void DrawMerchantStock(Tunit& merchant);
