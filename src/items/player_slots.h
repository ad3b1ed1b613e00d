// The cells of the player's inventory, for the inventory rules.
#pragma once

#include <memory>

#include "state/game_state.h"

inline std::shared_ptr<tInventario>& PlayerSlot(int index) {
  return progress.player->inventory[static_cast<size_t>(index)];
}

// The item lying in a player slot, or none.
inline const tItem* PlayerSlotItem(int index) {
  const auto& entry = PlayerSlot(index);
  return entry && entry->item ? entry->item.get() : nullptr;
}
