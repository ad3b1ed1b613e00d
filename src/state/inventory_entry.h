// One stack of one item lying in an inventory slot.
#pragma once

#include <memory>

#include "state/item.h"

struct tInventario {
  std::shared_ptr<const tItem> item;
  int quantity = 0;
  int slot = 0;  // the slot it lies in (while dragged: the slot it came from)
};
