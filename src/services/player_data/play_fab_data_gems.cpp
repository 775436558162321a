// Gems: spending and grants, both through the outbox. A grant carries its id in its argument too, which the backend
// has always remembered.
#include "online/backend/functions.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {

void PlayFabData::SpendHardCurrency(std::string currencyKey, int amount, bool updateInventory) {
  if (amount <= 0) {
    if (updateInventory) GetUserInventory();
    return;
  }
  const auto onSpent = [this] { DebugLog("Currency successfully deducted from PlayFab"); };
  QueueFunction(backend::SubtractVirtualCurrency{std::move(currencyKey), amount}, {this, onSpent});
}

void PlayFabData::AddSecureCurrency(std::string key, int value) {
  if (value <= 0) return;
  const std::string id = NewWriteId();
  const backend::AddVirtualCurrency add{std::move(key), value, id};
  QueueFunction(backend::AddVirtualCurrency::kName, ToJson(add), nullptr, id);
}

}  // namespace potluck
