#include "economy/items/consumable.h"

#include "economy/items/inventory_manager.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {

void Consumable::Consume(int count) {
  if (count <= 0) return;
  PlayFabData::instance->ConsumeItem(playFabItemInstanceId, count,
                                     playFabItemInstanceId.empty() ? InventoryManager::IdOf(*this) : "");
  // At once, so that the same items cannot pay twice while the backend is still answering.
  SetAmount(std::max(amount - count, 0.f));
  // The backend removes a stack with its last use; a later grant makes a new one.
  if (amount <= 0) playFabItemInstanceId.clear();
}

}  // namespace potluck
