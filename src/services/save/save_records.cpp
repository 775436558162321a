#include "services/save/save_records.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "economy/cosmetics/cosmetic_data.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/login_reward_db.h"
#include "economy/shop/bundle.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

constexpr double kStreakGapDays = 2;

// A value outside [lowest, highest], or not a number, falls back to `fresh`.
template <class Number>
void KeepWithin(Number& value, Number lowest, Number highest, Number fresh) {
  if (!(value >= lowest && value <= highest)) value = fresh;
}

template <class Item>
void KeepAtMost(std::vector<Item>& list, size_t most) {
  if (list.size() > most) list.resize(most);
}

int DayNumber(DateTime date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

bool AnyIsOrCosts(const auto& variants, std::string_view itemID) {
  return std::ranges::any_of(variants, [&](const Purchasable* variant) {
    return variant && (variant->itemID == itemID || variant->CanCouponBuyThis(itemID));
  });
}

}  // namespace

void SaveRecords::ExperienceLocalSaveLoad::Validate() { Validate(DataBase::instance->levelDesignData->expThresholds); }

void SaveRecords::ExperienceLocalSaveLoad::Validate(const std::vector<int>& thresholds) {
  if (thresholds.empty()) return;
  const auto threshold = [&](int level) { return static_cast<float>(thresholds[level]); };
  const int last = Count(thresholds) - 1;

  playerLevel = std::clamp(playerLevel, 0, last);
  if (playerLevel < last) {
    totalExp = threshold(playerLevel) + expFromCurrentLevel;
    int reached = last;
    while (reached >= 0 && totalExp < threshold(reached)) --reached;
    if (reached < 0) return;
    playerLevel = reached;
  }
  if (playerLevel == last) totalExp = threshold(last);
  expFromCurrentLevel = totalExp - threshold(playerLevel);
}

bool SaveRecords::Inventory::ContainsItem(std::string_view itemID) const {
  const auto isIt = [&](const Coupon* coupon) { return coupon && coupon->couponData.itemID == itemID; };
  return std::ranges::any_of(coupons, isIt) || AnyIsOrCosts(hairs, itemID) || AnyIsOrCosts(skins, itemID) ||
         AnyIsOrCosts(bodies, itemID) || AnyIsOrCosts(emotions, itemID) || ContainsToolSkin(itemID);
}

bool SaveRecords::Inventory::containsPurchasable(const Purchasable* item) const {
  return item && ContainsItem(item->itemID);
}

std::string SaveRecords::SoftCurrency::ToString() const { return Format("{:.0f}", std::floor(coins)); }

void SaveRecords::Tracker::SetFeatureLock(std::string_view id, bool active) {
  if (!active) std::erase(featureLockerIds, id);
  if (active && !GetFeatureLock(id)) featureLockerIds.emplace_back(id);
}

Purchasable* SaveRecords::MarketItem::GenerateItem(bool adSlot) {
  if (cachedItem) return cachedItem;
  const auto* entry =
      DataBase::instance->consumablesDB->FindMarketItem({marketItemID, amount, coinCost, gemCost}, adSlot);
  return cachedItem = entry ? entry->item : nullptr;
}

void SaveRecords::Market::SetDate(DateTime date) { refreshDate = DayNumber(date); }

void SaveRecords::Market::Validate() {
  KeepAtMost(marketItems, DataBase::instance->levelDesignData->slotConfigs.size());
}

bool SaveRecords::Market::IsNewDay(DateTime date) const { return refreshDate < DayNumber(date); }

Json EncodeJson(const SaveRecords::ActiveBundle& active) {
  return Json::Object(
      {{"bundle", active.bundle ? active.bundle->assetPath() : ""}, {"unixTimeStart", active.unixTimeStart}});
}

bool DecodeJson(const Json& json, SaveRecords::ActiveBundle& active) {
  if (!json.IsObject()) return false;
  active = {nullptr, json["unixTimeStart"].AsInt()};
  for (Bundle* bundle : DataBase::instance->consumablesDB->bundles) {
    if (bundle && bundle->assetPath() == json["bundle"].AsString()) active.bundle = bundle;
  }
  return true;
}

void SaveRecords::LoginInfo::CheckContinue() {
  continuous = lastLogin > PlayFabData::serverTime->AddDays(-kStreakGapDays).unixSeconds() ? continuous + 1 : 0;
}

std::string SaveRecords::Player::restaurantSuffix() const {
  return ElementOrDefault(PlayFabTitleConsumer::localTitleData->restaurantNames, restaurantId);
}

void SaveRecords::Player::Validate() {
  experience.Validate();
  if (!InRange(PlayFabTitleConsumer::localTitleData->restaurantNames, restaurantId)) restaurantId = 0;
  if (adCat.index != -1 && !InRange(DataBase::instance->adCat->allData, adCat.index)) adCat.index = -1;
  const int calendar = DataBase::instance->loginRewardDB->version;
  if (loginInfo.dataVersion >= calendar) return;
  loginInfo.days = 0;
  loginInfo.dataVersion = calendar;
}

void SaveRecords::LocalSaveData::ValidateAgainstTables() {
  const LevelDesignData& design = *DataBase::instance->levelDesignData;
  const size_t bundleCount = DataBase::instance->consumablesDB->bundles.size();
  market.Validate();
  KeepAtMost(cuisineProgression, design.cuisinesList.size());
  KeepAtMost(themeProgression, design.themesList.size());
  KeepAtMost(currentToolSkins, design.toolsList.size());
  for (ToolSkinInfo& choice : currentToolSkins) {
    const auto tool = std::ranges::find_if(
        design.toolsList, [&](const ToolData* each) { return each && each->uniqueID == choice.toolId; });
    if (tool == design.toolsList.end() || !InRange((*tool)->skins, choice.index)) choice.index = 0;
  }
  KeepAtMost(bundles.activeBundles, bundleCount);
  KeepAtMost(bundles.purchasedBundles, bundleCount);
  for (std::vector<std::string>* ids : {&shopInfo.purchasedOfferIds, &shopInfo.timedOutOfferIds,
                                        &shopInfo.purchasedPromotions, &player.tracker.featureLockerIds}) {
    KeepAtMost(*ids, kMostOfAKind);
  }
  KeepAtMost(shopInfo.activePromotions, kMostOfAKind);
  KeepAtMost(tipsStatsList, kMostOfAKind);
}

bool SaveRecords::OwedReward::IsWithinRange() const {
  return std::ranges::all_of(std::array{coins, experience, gems, itemAmount, goldStars, amberStars, purpleStars,
                                        bonusCoins, bonusExperience, bonusGems, bonusItemAmount},
                             [](int amount) { return amount >= 0 && amount <= SoftCurrency::kMostCoins; });
}

void SaveRecords::LocalSaveData::ValidateLoaded() {
  KeepWithin(saveVersion, 0.0f, LocalSaveLoad::SaveVersion, 0.0f);
  KeepWithin(player.version, 0.0f, DataBase::GetAppVersionFloat(), 0.0f);
  KeepWithin(softCurrency.coins, 0.0f, SoftCurrency::kMostCoins, 0.0f);
  KeepAtMost(player.recentRooms, Player::kMostRecentRooms);
  std::erase_if(owedRewards, [](const OwedReward& owed) { return !owed.IsWithinRange(); });
}

int SaveRecords::LocalSaveData::FindToolSkinId(std::string_view uniqueId) const {
  const auto choice = std::ranges::find(currentToolSkins, uniqueId, &ToolSkinInfo::toolId);
  return choice == currentToolSkins.end() ? 0 : choice->index;
}

int SaveRecords::LocalSaveData::FindToolSkinId(int index) const {
  const ToolData* tool = ElementOrDefault(DataBase::instance->levelDesignData->toolsList, index);
  return tool ? FindToolSkinId(tool->uniqueID) : 0;
}

void SaveRecords::LocalSaveData::SetCurrentToolSkin(std::string_view toolId, int skinId) {
  const auto choice = std::ranges::find(currentToolSkins, toolId, &ToolSkinInfo::toolId);
  if (choice == currentToolSkins.end()) return currentToolSkins.push_back({std::string(toolId), skinId});
  choice->index = skinId;
}

}  // namespace potluck
