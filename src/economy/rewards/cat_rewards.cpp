/*
 * Pays out a cat's reward, sending currency packs to the balance and other items through
 * GrantAndShow.
 */
#include "economy/rewards/cat_rewards.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/item_ids.h"
#include "economy/items/purchasable.h"
#include "foundation/data/data_base.h"
#include "services/save/local_save_load.h"

namespace potluck {

REGISTER_ASSET(DailyCatDB);
REGISTER_ASSET(AdCatDB);

// The events are passed in because each kind of cat has its own pair, which lets listeners tell
// them apart. A reward without an item pays nothing and raises neither.
void CatReward::Grant(const StaticEvent<int>& onCoins, const StaticEvent<int>& onGems) const {
  if (!item) return;
  if (item->itemID == item_ids::kCoinPack) {
    DataBase::instance->coins->Recieve(amount);
    return onCoins(amount);
  }
  if (item->itemID == item_ids::kGemPack) {
    DataBase::instance->gems->Recieve(amount);
    return onGems(amount);
  }
  if (item->itemID.starts_with(item_ids::kComponent)) LocalSaveLoad::data->player.analytic.compEarnedLobby += amount;
  item->GrantAndShow(amount);
}

}  // namespace potluck
