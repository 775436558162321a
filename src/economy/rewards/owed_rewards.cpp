#include "economy/rewards/owed_rewards.h"

#include <algorithm>

#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/purchasable.h"
#include "foundation/data/data_base.h"
#include "screens/results/rewards_data.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using Owed = LocalSaveLoad::OwedReward;

constexpr std::string_view kComponentPrefix = "UC";  // the ids of upgrade components

std::vector<Owed>& AllOwed() { return LocalSaveLoad::data->owedRewards; }

}  // namespace

void OwedRewards::Owe(const RewardsData& r, bool countedAgain) {
  if (countedAgain && !AllOwed().empty()) AllOwed().pop_back();
  AllOwed().push_back({.coins = r.tokenStarCount + r.tokenBoosters,
                       .experience = r.experienceStarCount + r.experienceBoosters,
                       .gems = r.gemsAmount,
                       .itemId = r.item ? r.item->itemID : "",
                       .itemCatalog = r.item ? r.item->catalogKey : "",
                       .itemAmount = r.item ? r.itemAmount : 0,
                       .goldStars = r.goldStarCount,
                       .amberStars = r.amberStarCount,
                       .purpleStars = r.purpleStarCount});
  LocalSaveLoad::Save();
}

// The bonus is a copy of the rewards with its boosters already counted in; its item counts only as more of the same.
void OwedRewards::OweBonus(const RewardsData& b) {
  if (AllOwed().empty()) AllOwed().emplace_back();
  Owed& owed = AllOwed().back();
  owed.bonusCoins = b.tokenStarCount;
  owed.bonusExperience = b.experienceStarCount;
  owed.bonusGems = b.gemsAmount;
  owed.bonusItemAmount = b.item && b.item->itemID == owed.itemId ? b.itemAmount : 0;
  LocalSaveLoad::Save();
}

OwedRewards::Paid OwedRewards::Pay() {
  Paid paid;
  if (!LocalSaveLoad::localDataLoaded || AllOwed().empty()) return paid;
  const DataBase* data = DataBase::instance;
  if (!data) {
    Log::Error("No data base to pay the owed rewards into");
    return paid;
  }
  // Each reward is within what a match gives, and only a few are kept; the sums are wide all the same, and what is
  // paid stays within what a balance holds.
  int64_t coins = 0, gems = 0, experience = 0;
  for (const Owed& owed : std::exchange(AllOwed(), {})) {
    coins += int64_t{owed.coins} + owed.bonusCoins;
    gems += int64_t{owed.gems} + owed.bonusGems;
    experience += int64_t{owed.experience} + owed.bonusExperience;
    paid.goldStars += owed.goldStars;
    paid.amberStars += owed.amberStars;
    paid.purpleStars += owed.purpleStars;
    const int64_t amount = int64_t{owed.itemAmount} + owed.bonusItemAmount;
    if (owed.itemId.empty() || amount <= 0) continue;
    if (owed.itemId.starts_with(kComponentPrefix))
      LocalSaveLoad::data->player.analytic.compEarnedGame += static_cast<int>(amount);
    if (PlayFabData::instance)
      PlayFabData::instance->AddItemToUserInventory(owed.itemId, owed.itemCatalog, static_cast<int>(amount));
  }
  const auto room = [](const Currency* balance) {
    const double held = balance ? std::max(static_cast<double>(balance->amount), 0.0) : 0;
    return static_cast<int64_t>(std::max(static_cast<double>(LocalSaveLoad::SoftCurrency::kMostCoins) - held, 0.0));
  };
  paid.coins = static_cast<int>(std::clamp<int64_t>(coins, 0, room(data->coins)));
  paid.gems = static_cast<int>(std::clamp<int64_t>(gems, 0, room(data->gems)));
  paid.experience = static_cast<int>(std::clamp<int64_t>(experience, 0, LocalSaveLoad::LocalSaveData::kMostTimes));
  if (data->coins) data->coins->Recieve(static_cast<float>(paid.coins));
  if (data->exp) data->exp->Recieve(static_cast<float>(paid.experience));
  if (data->gems) data->gems->Recieve(static_cast<float>(paid.gems));
  LocalSaveLoad::SaveAtEndOfFrame();
  return paid;
}

}  // namespace potluck
