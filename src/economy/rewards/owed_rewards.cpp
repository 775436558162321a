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

using Change = LocalSaveLoad::OwedChange;

std::vector<Owed>& AllOwed() { return LocalSaveLoad::data->owedRewards; }
std::vector<Change>& Changes() { return LocalSaveLoad::data->owedChanges; }

// A change counted again (the same match's rewards, or its bonus) takes the place of its own earlier change while no
// upload has been kept since; once one has, it is a change of its own.
void Record(Change change) {
  change.serial = ++LocalSaveLoad::data->lastOwedChange;
  const auto same = [&](const Change& each) { return !each.paid && each.owed.id == change.owed.id; };
  if (!change.paid && !change.owed.id.empty() && !Changes().empty() && same(Changes().back())) Changes().pop_back();
  Changes().push_back(std::move(change));
}

// Of the match whose id it is, or of its bonus.
bool IsOf(const Owed& owed, const std::string& matchId) {
  return owed.id == matchId ||
         (owed.id.size() > matchId.size() && owed.id.starts_with(matchId) && owed.id[matchId.size()] == '/');
}

}  // namespace

void OwedRewards::Owe(const RewardsData& r, bool countedAgain) {
  std::string id;
  if (countedAgain && !AllOwed().empty()) {
    id = AllOwed().back().id;
    AllOwed().pop_back();
  }
  if (id.empty()) id = PlayFabData::NewWriteId();
  AllOwed().push_back({.coins = r.tokenStarCount + r.tokenBoosters,
                       .experience = r.experienceStarCount + r.experienceBoosters,
                       .gems = r.gemsAmount,
                       .itemId = r.item ? r.item->itemID : "",
                       .itemCatalog = r.item ? r.item->catalogKey : "",
                       .itemAmount = r.item ? r.itemAmount : 0,
                       .goldStars = r.goldStarCount,
                       .amberStars = r.amberStarCount,
                       .purpleStars = r.purpleStarCount,
                       .id = std::move(id)});
  Record({.owed = AllOwed().back()});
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
  if (owed.id.empty()) owed.id = PlayFabData::NewWriteId();
  // The bonus on its own, as the account's list may hold the match's rewards without it.
  Record({.owed = {.itemId = owed.itemId,
                   .itemCatalog = owed.itemCatalog,
                   .bonusCoins = owed.bonusCoins,
                   .bonusExperience = owed.bonusExperience,
                   .bonusGems = owed.bonusGems,
                   .bonusItemAmount = owed.bonusItemAmount,
                   .id = owed.id + "/bonus"}});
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
  // Another phone on the account may pay the same rewards from the account's copy: the gems and items go only once the
  // upload that records this payment is kept, and that of the phone whose copy is older is refused.
  const PlayFabData::Payment payment;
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
  return paid;
}

int64_t OwedRewards::LastChange() { return LocalSaveLoad::localDataLoaded ? LocalSaveLoad::data->lastOwedChange : 0; }

void OwedRewards::Kept(int64_t upTo) {
  if (!LocalSaveLoad::localDataLoaded) return;
  std::erase_if(Changes(), [&](const Change& change) { return change.serial <= upTo; });
}

void OwedRewards::LayOverMerged(int64_t heldUpTo) {
  for (const Change& change : Changes()) {
    if (change.serial <= heldUpTo) continue;
    if (change.paid) {
      // Kept by an older version, which sent a payment's gems and items at once: what is left of it to pay is what the
      // save holds, the coins, experience and stars. A payment now sends them only once its upload is kept, and so
      // leaves no change of its own: a reward paid by an upload that was not kept is owed whole.
      for (Owed& owed : AllOwed()) {
        if (!IsOf(owed, change.owed.id)) continue;
        owed.gems = owed.bonusGems = owed.itemAmount = owed.bonusItemAmount = 0;
      }
    } else if (std::ranges::find(AllOwed(), change.owed.id, &Owed::id) == AllOwed().end()) {
      Log::Info("A reward owed that the account's copy lacks is owed again");
      AllOwed().push_back(change.owed);
    }
  }
}

}  // namespace potluck
