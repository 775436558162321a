#include "services/save/save_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include "economy/cosmetics/cosmetic_data.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/missions/missions_db.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/login_reward_db.h"
#include "economy/shop/bundle.h"
#include "economy/shop/shop_db.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "online/backend/functions.h"
#include "online/backend/operations.h"
#include "online/backend/wire.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

constexpr double kStreakGapDays = 2;
constexpr int64_t kSecondsInDay = 24 * 60 * 60;

// A value outside [lowest, highest], or not a number, falls back to `fresh`.
template <class Number>
void KeepWithin(Number& value, Number lowest, Number highest, Number fresh) {
  if (!(value >= lowest && value <= highest)) value = fresh;
}

template <class Item>
void KeepAtMost(std::vector<Item>& list, size_t most) {
  if (list.size() > most) list.resize(most);
}

// How far the server's clock as a phone knows it may be ahead of what it knew on an earlier run.
constexpr double kClockMarginHours = 1;

int64_t LatestUnixSeconds(double hours) {
  return PlayFabData::serverTime->AddHours(hours + kClockMarginHours).unixSeconds();
}

// A time before 1970 falls back to 0: a cooldown over, a start not yet made. One later than `hours` from now (past
// that margin) is brought back to that latest time: what has not yet come stays to come, since until the backend has
// answered, the clock that judges it is the phone's, and one that runs behind must not end a cooldown or a login day
// early.
template <class Seconds>
void KeepAtMostHoursAhead(Seconds& time, double hours) {
  const int64_t latest = LatestUnixSeconds(hours);
  if (time < 0) time = 0;
  if (time > latest) time = static_cast<Seconds>(latest);
}

// Counts of what the player did, which only ever go up one at a time.
void KeepCounted(std::initializer_list<int*> counts) {
  for (int* count : counts) KeepWithin(*count, 0, SaveRecords::LocalSaveData::kMostTimes, 0);
}

void KeepCounted(SaveRecords::TimesPlayedPlayerCount& played) {
  KeepCounted({&played.onePlayer, &played.twoPlayer, &played.threePlayer, &played.fourPlayer, &played.fivePlayer,
               &played.sixPlayer});
}

// A mission's cooldown is one of the missions table's, started at a time that has come.
void KeepWithinItsRange(MissionSaveData& mission, int longestCooldown) {
  KeepAtMostHoursAhead(mission.unixStartTime, 0);
  KeepWithin(mission.cooldown, 0, longestCooldown, 0);
}

void KeepWithinItsRange(LevelSaveData& level, int longestCooldown) {
  for (int& stars : level.highScores) KeepWithin(stars, 0, LevelData::kStarCount, 0);
  for (int& points : level.highScoresNum) KeepWithin(points, 0, SaveRecords::LocalSaveData::kMostTimes, 0);
  KeepWithinItsRange(level.missionData, longestCooldown);
}

int DayNumber(DateTime date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

bool AnyIsOrCosts(const auto& variants, std::string_view itemID) {
  return std::ranges::any_of(variants, [&](const Purchasable* variant) {
    return variant && (variant->itemID == itemID || variant->CanCouponBuyThis(itemID));
  });
}

// The outbox's ids come from its clock, frame and count, and older versions named a gem grant by a unique id: neither
// is longer than this, nor holds a space or a control character.
constexpr size_t kLongestWriteId = 64;
// The longest id, key or name that the backend takes.
constexpr size_t kLongestName = 256;

bool IsWellFormedId(const std::string& id) {
  return !id.empty() && id.size() <= kLongestWriteId &&
         std::ranges::all_of(id, [](char c) { return c > ' ' && c < '\x7f'; });
}

bool IsName(const Json& value) {
  return value.IsString() && !value.AsString().empty() && value.AsString().size() <= kLongestName;
}

// Each of them a name; as many as one write of the game names: one at least, and at most `most`.
bool AreNames(const Json& list, size_t most) {
  return list.IsArray() && list.size() >= 1 && list.size() <= most && std::ranges::all_of(list.items(), IsName);
}

bool IsWhole(const Json& value, int64_t lowest, int64_t highest) {
  return value.IsInteger() && value.AsInt64() >= lowest && value.AsInt64() <= highest;
}

// A change of gems is one whole number of 32 bits, as the backend keeps the balance; the game never sends one of 0 or
// below, which would turn a grant into a spend.
bool IsGemChange(const Json& argument) {
  return argument["Key"].IsString() && argument["Key"].AsString() == backend::kGems &&
         IsWhole(argument["Amount"], 1, std::numeric_limits<int>::max());
}

// An upload names keys of texts, or deletes them; the coins in it are a whole number that the save could hold, or
// blank where a download is blanked. The version it is based on is a count of uploads.
bool IsUploadWithinRange(const Json& body) {
  const Json& data = body["data"];
  if (!data.IsObject()) return false;
  if (const Json* basedOn = body.Find("basedOn"); basedOn && !IsWhole(*basedOn, 0, std::numeric_limits<int64_t>::max()))
    return false;
  for (const auto& [key, value] : data.members()) {
    if (key.empty() || key.size() > kLongestName || !(value.IsNull() || value.IsString())) return false;
    if (key != "Coins" || !value.IsString() || value.AsString().empty()) continue;
    const std::optional<int64_t> coins = ParseInt64(value.AsString());
    if (!coins || *coins < 0 || *coins > static_cast<int64_t>(SaveRecords::SoftCurrency::kMostCoins)) return false;
  }
  return true;
}

bool IsFunctionWithinRange(const Json& body, const std::string& id) {
  const Json& argument = body["argument"];
  const Json& function = body["function"];
  if (!function.IsString() || !argument.IsObject()) return false;
  const std::string& name = function.AsString();
  // A grant names each copy once, and no more copies than one grant takes.
  if (name == backend::GrantItems::kName)
    return argument["CatalogVersion"].IsString() && AreNames(argument["ItemIds"], backend::kMaxGrantedAtOnce);
  if (name == backend::RevokeItems::kName) return AreNames(argument["ItemInstanceIds"], backend::kMaxRevokedAtOnce);
  // A grant of gems carries the entry's own id, which the backend remembers.
  if (name == backend::AddVirtualCurrency::kName)
    return IsGemChange(argument) && argument["RequestId"].IsString() && argument["RequestId"].AsString() == id;
  if (name == backend::SubtractVirtualCurrency::kName) return IsGemChange(argument);
  return false;
}

// The boosters of a match are the whole room's, and each player may bring one of each kind.
constexpr int kMostPlayers = LevelData::kPlayerCounts;

// An amount and a percentage that the boosters add to it, rounded up.
int64_t Boosted(int64_t amount, double percent) {
  return amount + static_cast<int64_t>(std::ceil(static_cast<double>(amount) * std::max(percent, 0.0) / 100));
}

bool Within(int amount, int64_t most) { return amount >= 0 && amount <= most; }

}  // namespace

bool SaveRecords::OutboxEntry::IsWithinRange() const {
  if (!IsWellFormedId(id) || player.empty() || player.size() > kLongestName || !body.IsObject()) return false;
  if (owedUpTo < 0) return false;
  if (operation == backend::UpdateUserData::kName) return IsUploadWithinRange(body);
  if (operation == backend::SetDisplayName::kName) return body["displayName"].IsString();
  if (operation == backend::ConsumeItem::kName)
    return body["instanceId"].IsString() && IsWhole(body["count"], 1, LocalSaveData::kMostTimes);
  if (operation == backend::PurchaseItem::kName) {
    return body["catalog"].IsString() && IsName(body["itemId"]) && body["currency"].IsString() &&
           body["currency"].AsString() == backend::kGems && IsWhole(body["price"], 0, std::numeric_limits<int>::max());
  }
  return operation == backend::ExecuteFunction::kName && IsFunctionWithinRange(body, id);
}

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
  const int slots = Count(DataBase::instance->levelDesignData->slotConfigs);
  KeepAtMost(marketItems, slots);
  KeepWithin(unlockedSlots, 0, slots, 0);
  KeepWithin(refreshCount, 0, std::numeric_limits<int>::max(), 0);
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
  ValidateLoaded();
  player.Validate();
  const LevelDesignData& design = *DataBase::instance->levelDesignData;
  const size_t bundleCount = DataBase::instance->consumablesDB->bundles.size();
  market.Validate();
  KeepAtMost(cuisineProgression, design.cuisinesList.size());
  KeepAtMost(themeProgression, design.themesList.size());
  KeepAtMost(currentToolSkins, design.toolsList.size());
  KeepAtMost(player.tools.levels, design.toolsList.size());
  KeepAtMost(player.tools.timesUsed, design.toolsList.size());
  const int longestMission = std::ranges::max(DataBase::instance->missionsDB->tierCooldownHours);
  for (CuisineSaveData& cuisine : cuisineProgression) KeepWithinItsRange(cuisine.missionData, longestMission);
  for (ThemeSaveData& theme : themeProgression) {
    for (LevelSaveData& level : theme.levelDatas) KeepWithinItsRange(level, longestMission);
  }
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
  const OwedReward most = OwedReward::MostOfAMatch();
  std::erase_if(owedChanges, [&](const OwedChange& change) { return !change.owed.IsWithin(most); });
  std::erase_if(owedRewards, [&](const OwedReward& owed) {
    if (owed.IsWithin(most)) return false;
    Log::Error("An owed reward in the save is more than a match gives, and is not paid: {} coins, {} of {}",
               owed.coins + int64_t{owed.bonusCoins}, owed.itemAmount + int64_t{owed.bonusItemAmount},
               owed.itemId.substr(0, kLongestName));
    return true;
  });

  const auto& boosters = DataBase::instance->shopDB->singleConsumableBoosters;
  const int freeBoosters = static_cast<int>(std::ranges::count_if(boosters, [](const ShopItem& item) {
    return item.costHardCurrency <= 0;  // those that the free entry draws from
  }));
  KeepWithin(shopInfo.activeRewardBooster, -1, freeBoosters - 1, -1);
  KeepWithin(shopInfo.numRewardBooster, 0, ShopInfo::kMostBoosterCharges, ShopInfo::kMostBoosterCharges);
  KeepWithin(shopInfo.numRewardGems, 0, ShopInfo::kMostGemCharges, ShopInfo::kMostGemCharges);
  for (int64_t* start : {&shopInfo.rewardBoosterChargeStart, &shopInfo.rewardBoosterLastRefresh,
                         &shopInfo.rewardGemsChargeStart, &shopInfo.lastRefreshUnix, &shopInfo.lastPurchaseUnix}) {
    KeepAtMostHoursAhead(*start, 0);
  }

  const DailyCatDB& dailyCat = *DataBase::instance->dailyCat;
  const AdCatDB& adCat = *DataBase::instance->adCat;
  float longestDaily = 0;
  for (const DailyCatData& reward : dailyCat.allData) longestDaily = std::max(longestDaily, reward.cooldown);
  KeepAtMostHoursAhead(player.dailyCat.cooldownEnd, longestDaily);
  KeepAtMostHoursAhead(player.adCat.cooldownEnd, adCat.defaultCooldownHours);
  KeepAtMostHoursAhead(player.bonusReward.cooldownEnd, BonusRewardInfo::kCooldownHours);
  KeepWithin(player.adCat.videoAdsShownCount, 0, adCat.maxVideoAdsCount, 0);
  KeepWithin(player.bonusReward.videoAdsShownCount, 0, BonusRewardInfo::kMostVideoAds, 0);
}

bool SaveRecords::OwedReward::IsWithinRange() const {
  return std::ranges::all_of(std::array{coins, experience, gems, itemAmount, goldStars, amberStars, purpleStars,
                                        bonusCoins, bonusExperience, bonusGems, bonusItemAmount},
                             [](int amount) { return amount >= 0 && amount <= SoftCurrency::kMostCoins; });
}

SaveRecords::OwedReward SaveRecords::OwedReward::MostOfAMatch() {
  const DataBase* data = DataBase::instance;
  if (!data || !data->levelDesignData) return {};
  int64_t coins = 0, gems = 0, experience = 0, items = 0;
  for (const ThemeData* theme : data->levelDesignData->themesList) {
    if (!theme) continue;
    for (const LevelData& level : theme->levelDatas) {
      for (const LevelData::PlayerSets& sets : level.playerSets) {
        for (LevelRewardData GameModeRewardData::* mode :
             {&GameModeRewardData::solo, &GameModeRewardData::party, &GameModeRewardData::online}) {
          int64_t c = 0, g = 0, e = 0, i = 0;
          for (const GameModeRewardData& row : sets.bonusRewardAccordingToStar) {
            const LevelRewardData& reward = row.*mode;
            c += std::max(reward.softCurrency, 0);
            g += std::max(reward.hardCurrency, 0);
            e += std::max(reward.experience, 0);
            if (!reward.itemReward.id.empty()) i += std::max(reward.itemReward.amount, 0);
          }
          coins = std::max(coins, c), gems = std::max(gems, g), experience = std::max(experience, e);
          items = std::max(items, i);
        }
      }
    }
  }
  double coinBoost = 0, experienceBoost = 0;
  if (data->consumablesDB) {
    for (const ConsumableBooster* booster : data->consumablesDB->consumableBoostersDatas) {
      if (!booster) continue;
      const double percent = std::max(booster->data.percentage, 0.0f) * kMostPlayers;
      if (booster->type == ConsumableBoosterType::SoftCurrency) coinBoost += percent;
      if (booster->type == ConsumableBoosterType::Exp) experienceBoost += percent;
    }
  }
  const auto fit = [](int64_t amount) {
    return static_cast<int>(std::min<int64_t>(amount, LocalSaveData::kMostTimes));
  };
  const int boostedCoins = fit(Boosted(coins, coinBoost)),
            boostedExperience = fit(Boosted(experience, experienceBoost));
  const int stars = LevelData::kStarCount;
  return {.coins = boostedCoins,
          .experience = boostedExperience,
          .gems = fit(gems),
          .itemAmount = fit(items),
          .goldStars = stars,
          .amberStars = stars,
          .purpleStars = stars,
          .bonusCoins = boostedCoins,
          .bonusExperience = boostedExperience,
          .bonusGems = fit(gems),
          .bonusItemAmount = fit(items)};
}

bool SaveRecords::OwedReward::IsWithin(const OwedReward& most) const {
  return Within(coins, most.coins) && Within(experience, most.experience) && Within(gems, most.gems) &&
         Within(itemAmount, most.itemAmount) && Within(goldStars, most.goldStars) &&
         Within(amberStars, most.amberStars) && Within(purpleStars, most.purpleStars) &&
         Within(bonusCoins, most.bonusCoins) && Within(bonusExperience, most.bonusExperience) &&
         Within(bonusGems, most.bonusGems) && Within(bonusItemAmount, most.bonusItemAmount);
}

void SaveRecords::LocalSaveData::ValidateLoaded() {
  KeepWithin(saveVersion, 0.0f, LocalSaveLoad::SaveVersion, 0.0f);
  KeepWithin(player.version, 0.0f, DataBase::GetAppVersionFloat(), 0.0f);
  KeepWithin(softCurrency.coins, 0.0f, SoftCurrency::kMostCoins, 0.0f);
  KeepAtMost(player.recentRooms, Player::kMostRecentRooms);

  // The reminders to ready up count only up to the game's most, but an older version may have counted further.
  KeepCounted({&player.meta_doneStartReadyUp, &player.matchesPlayed, &player.matchesPlayed_Solo,
               &player.matchesPlayed_Online, &player.matchesPlayed_Party});
  Tracker& tracker = player.tracker;
  KeepCounted({&tracker.loginStreak, &tracker.soloGamesCompleted, &tracker.partyGamesCompleted,
               &tracker.onlineGamesCompleted, &tracker.timesPurchasedFromMarket, &tracker.timesWatchedAds});
  for (TimesPlayedPlayerCount* played : {&tracker.timesPlayedPlayerCountSolo, &tracker.timesPlayedPlayerCountParty,
                                         &tracker.timesPlayedPlayerCountOnline}) {
    KeepCounted(*played);
  }
  KeepAtMostHoursAhead(tracker.unixTimeSinceLogin, 0);
  for (int& used : player.tools.timesUsed) KeepWithin(used, 0, kMostTimes, 0);

  // A login day is collected at most once a day.
  LoginInfo& login = player.loginInfo;
  const auto daysSoFar = static_cast<int>(PlayFabData::serverTime->unixSeconds() / kSecondsInDay + 1);
  KeepWithin(login.days, 0, daysSoFar, 0);
  KeepWithin(login.continuous, 0, daysSoFar, 0);
  KeepAtMostHoursAhead(login.lastLogin, 0);

  // The shop's offer started at a time that has come, in ticks since 0001-01-01; and it was bought then, or is marked
  // as not bought a hundred years on.
  const int64_t epochTicks = (DateTime::FromUnixSeconds(0) - DateTime()).milliseconds * ShopInfo::kTicksPerMillisecond;
  const int64_t latestTicks =
      (DateTime::FromUnixSeconds(LatestUnixSeconds(0)) - DateTime()).milliseconds * ShopInfo::kTicksPerMillisecond;
  if (shopInfo.specialOfferStart < epochTicks) shopInfo.specialOfferStart = 0;
  shopInfo.specialOfferStart = std::min(shopInfo.specialOfferStart, latestTicks);
  KeepAtMostHoursAhead(shopInfo.specialOfferPurchasedTime, ShopInfo::kNotBoughtDays * 24);
  for (ActiveBundle& active : bundles.activeBundles) KeepAtMostHoursAhead(active.unixTimeStart, 0);
  std::erase_if(owedRewards, [](const OwedReward& owed) { return !owed.IsWithinRange(); });
  if (owedRewards.size() > kMostOwedRewards)
    owedRewards.erase(owedRewards.begin(), owedRewards.end() - kMostOwedRewards);
  lastOwedChange = std::max<int64_t>(lastOwedChange, 0);
  // Each reward owed makes a change or two (its bonus, its payment) until an upload is kept.
  std::erase_if(owedChanges, [&](const OwedChange& change) {
    return !change.owed.IsWithinRange() || change.serial < 1 || change.serial > lastOwedChange;
  });
  if (owedChanges.size() > 3 * kMostOwedRewards)
    owedChanges.erase(owedChanges.begin(), owedChanges.end() - 3 * kMostOwedRewards);
  // Each change that `bought` names is checked as it is undone.
  lastTakenBack = std::max<int64_t>(lastTakenBack, 0);
  std::erase_if(takenBack, [&](const TakenBack& undone) {
    return undone.serial < 1 || undone.serial > lastTakenBack || !undone.bought.IsArray();
  });
  if (takenBack.size() > kMostTakenBack) takenBack.erase(takenBack.begin(), takenBack.end() - kMostTakenBack);

  std::set<std::string> ids;
  std::erase_if(outbox, [&](const OutboxEntry& entry) {
    if (entry.IsWithinRange() && ids.insert(entry.id).second) return false;
    Log::Error("A write kept in the save is damaged, and is not sent: {} {}", entry.operation.substr(0, kLongestName),
               entry.id.substr(0, kLongestWriteId));
    return true;
  });
  if (outbox.size() > kMostOutboxEntries) {
    Log::Error("The save keeps {} writes to send, of which the newest are not sent", outbox.size());
    outbox.resize(kMostOutboxEntries);
  }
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
