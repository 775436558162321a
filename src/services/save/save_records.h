#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/cosmetics/avatar_cosmetic_set.h"
#include "economy/shop/shop_item.h"
#include "economy/tasks/challenge_state.h"
#include "engine/core/date_time.h"
#include "engine/core/lists.h"
#include "engine/data/record.h"
#include "kitchen/tips/tips_stats.h"
#include "services/save/progression_records.h"
#include "services/save/recent_room.h"

namespace potluck {

class Bundle;
class ConsumableBooster;
class Coupon;
class Purchasable;
class ThemeData;
class UpgradeComponent;

// The records of the player's save, known everywhere as `LocalSaveLoad::Player` and so on. The field lists are the
// format of the file and of the backend's copy: never rename a field. Unix times are seconds of the server's clock.
struct SaveRecords {
  struct ShopInfo {
    ShopInfo() { activeSpecialOffer.iapProduct = IapProduct(); }

    bool PromotionPurchased(std::string_view id) const { return Contains(purchasedPromotions, id); }

    std::vector<std::string> purchasedOfferIds;  // the store's product ids
    std::vector<std::string> timedOutOfferIds;   // bundle ids, like those below
    std::vector<std::string> purchasedPromotions;
    ShopItem activeSpecialOffer;  // where older saves keep the current offer
    std::string previousSpecialOffer;
    std::string currentSpecialOffer;
    static constexpr int64_t kTicksPerMillisecond = 10'000;  // of `specialOfferStart`
    static constexpr double kNotBoughtDays = 100 * 365.25;   // how far ahead an offer not bought is marked as bought

    int64_t specialOfferStart = 0;  // ticks of 100 ns since 0001-01-01
    int64_t specialOfferPurchasedTime = 0;
    std::vector<ShopItem> activePromotions;
    static constexpr int kMostBoosterCharges = 2, kMostGemCharges = 5;  // of the free entries

    int activeRewardBooster = -1;  // among the free single boosters of the shop's table
    int numRewardBooster = 2;
    int64_t rewardBoosterChargeStart = 0;  // 0 while the charges are full
    int64_t rewardBoosterLastRefresh = 0;
    int numRewardGems = 5;
    int64_t rewardGemsChargeStart = 0;
    int64_t lastRefreshUnix = 0;
    int64_t lastPurchaseUnix = 0;
    FIELDS(purchasedOfferIds, timedOutOfferIds, purchasedPromotions, activeSpecialOffer, previousSpecialOffer,
           currentSpecialOffer, specialOfferStart, specialOfferPurchasedTime, activePromotions, activeRewardBooster,
           numRewardBooster, rewardBoosterChargeStart, rewardBoosterLastRefresh, numRewardGems, rewardGemsChargeStart,
           lastRefreshUnix, lastPurchaseUnix)
  };

  // By position in the design data's list of tools.
  struct Tools {
    std::vector<int> levels;
    std::vector<int> timesUsed;
    FIELDS(levels, timesUsed)
  };

  struct ExperienceLocalSaveLoad {
    void Validate();  // derives the level and the total from what was added to `expFromCurrentLevel`
    void Validate(const std::vector<int>& thresholds);
    void Copy(const ExperienceLocalSaveLoad& other) { *this = other; }

    int playerLevel = 0;
    float totalExp = 0;
    float expFromCurrentLevel = 0;
    FIELDS(playerLevel, totalExp, expFromCurrentLevel)
  };

  // What the player owns. It is never saved: each download of the backend's inventory fills it anew.
  struct Inventory {
    bool ContainsItem(std::string_view itemID) const;  // also for the coupon that buys an owned cosmetic
    bool containsPurchasable(const Purchasable* item) const;
    bool ContainsToolSkin(std::string_view itemID) const { return Contains(toolSkinIds, itemID); }

    std::vector<Coupon*> coupons;
    std::vector<UpgradeComponent*> upgradeComponents;
    std::vector<ConsumableBooster*> consumableBoosters;
    std::vector<HeadVariance*> hairs;
    std::vector<HeadVariance*> skins;
    std::vector<BodyVariance*> bodies;
    std::vector<EmotionVariance*> emotions;
    std::vector<std::string> toolSkinIds;
  };

  struct Challenge {
    int currentStep = 0;
    ChallengeState state = ChallengeState::InProgress;
    bool complete = false;
    FIELDS(currentStep, state, complete)
  };

  struct ChallengeGroups {
    std::vector<Challenge> levelling, upgradeTools, toolsUse, playerCount, modeCompletion, purchasedFromMarket,
        cosmeticsUnlocked, levelCompletion, tutorial, adsWatched;
    FIELDS(levelling, upgradeTools, toolsUse, playerCount, modeCompletion, purchasedFromMarket, cosmeticsUnlocked,
           levelCompletion, tutorial, adsWatched)
  };

  struct SoftCurrency {
    // The backend keeps the balance as a whole number of 32 bits: this is the largest amount in single precision that
    // reads back as one.
    static constexpr float kMostCoins = 2'147'483'520;

    std::string ToString() const;  // whole coins

    float coins = 0;
    FIELDS(coins)
  };

  // Matches played to their end.
  struct TimesPlayedPlayerCount {
    int onePlayer = 0, twoPlayer = 0, threePlayer = 0, fourPlayer = 0, fivePlayer = 0, sixPlayer = 0;
    FIELDS(onePlayer, twoPlayer, threePlayer, fourPlayer, fivePlayer, sixPlayer)
  };

  struct Tracker {
    void SetFeatureLock(std::string_view id, bool active);
    bool GetFeatureLock(std::string_view id) const { return Contains(featureLockerIds, id); }

    bool canDiscoverTheme = false;
    ThemeData* themeToDiscover = nullptr;  // not saved
    int loginStreak = 0;
    DateTime timeUntilNextRefresh;  // not saved
    int unixTimeSinceLogin = 0;     // of the last reset
    // These three count starts.
    int soloGamesCompleted = 0;
    int partyGamesCompleted = 0;
    int onlineGamesCompleted = 0;
    int timesPurchasedFromMarket = 0;
    TimesPlayedPlayerCount timesPlayedPlayerCountSolo, timesPlayedPlayerCountParty, timesPlayedPlayerCountOnline;
    int timesWatchedAds = 0;
    std::vector<std::string> featureLockerIds;  // whose notification is on
    FIELDS(canDiscoverTheme, loginStreak, unixTimeSinceLogin, soloGamesCompleted, partyGamesCompleted,
           onlineGamesCompleted, timesPurchasedFromMarket, timesPlayedPlayerCountSolo, timesPlayedPlayerCountParty,
           timesPlayedPlayerCountOnline, timesWatchedAds, featureLockerIds)
  };

  // Reported with every level-up.
  struct Analytic {
    int64_t marketPurchaseCosmetic = 0, marketPurchaseComponents = 0, marketPurchaseCurrency = 0,
            marketPurchaseBoosters = 0;
    int64_t marketRefreshAd = 0, marketRefreshImpAd = 0, marketRefreshGems = 0;
    int64_t marketPurchasedByFree = 0, marketPurchasedByCoins = 0, marketPurchasedByGems = 0, marketPurchasedByAd = 0;
    int64_t claimsFreeCat = 0, claimsAdCat = 0;
    int64_t levelMissionCollected = 0, themeMissionCollected = 0;
    int64_t toolUpgradeTimes = 0;
    int64_t compEarnedMarket = 0, compEarnedMission = 0, compEarnedLobby = 0, compEarnedGame = 0;
    int64_t coinsEarned = 0, gemsEarned = 0;
    int iapPurchaseTimes = 0;
    int64_t cosmeticPurchaseGems = 0;
    double playHours = 0;
    FIELDS(marketPurchaseCosmetic, marketPurchaseComponents, marketPurchaseCurrency, marketPurchaseBoosters,
           marketRefreshAd, marketRefreshImpAd, marketRefreshGems, marketPurchasedByFree, marketPurchasedByCoins,
           marketPurchasedByGems, marketPurchasedByAd, claimsFreeCat, claimsAdCat, levelMissionCollected,
           themeMissionCollected, toolUpgradeTimes, compEarnedMarket, compEarnedMission, compEarnedLobby,
           compEarnedGame, coinsEarned, gemsEarned, iapPurchaseTimes, cosmeticPurchaseGems, playHours)
  };

  // One slot of the market board.
  struct MarketItem {
    Purchasable* GenerateItem(bool adSlot);  // none when the market no longer has such an item

    std::string marketItemID;
    int amount = 0;
    int coinCost = 0;
    int gemCost = 0;
    bool purchased = false;
    int unlockLevel = 0;
    FIELDS(marketItemID, amount, coinCost, gemCost, purchased, unlockLevel)

    Purchasable* cachedItem = nullptr;
  };

  struct Market {
    void Validate();  // against the table of slots of this run

    void SetDate(DateTime date);
    bool IsNewDay(DateTime date) const;

    std::vector<MarketItem> marketItems;
    int unlockedSlots = 0;
    int refreshDate = 0;   // such as 20310409
    int refreshCount = 0;  // since that day began
    FIELDS(marketItems, unlockedSlots, refreshDate, refreshCount)
  };

  // Saved with its bundle's asset path. One that the catalogue no longer has reads as no bundle.
  struct ActiveBundle {
    Bundle* bundle = nullptr;
    int unixTimeStart = 0;

    friend Json EncodeJson(const ActiveBundle& active);
    friend bool DecodeJson(const Json& json, ActiveBundle& active);
  };

  struct Bundles {
    std::vector<ActiveBundle> activeBundles;
    std::vector<std::string> purchasedBundles;  // asset paths
    FIELDS(activeBundles, purchasedBundles)
  };

  struct DailyCatInfo {
    int index = -1;  // of the drawn reward
    int64_t cooldownEnd = 0;
    FIELDS(index, cooldownEnd)
  };

  struct AdCatInfo {
    int index = -1;
    int64_t cooldownEnd = 0;
    int videoAdsShownCount = 0;
    FIELDS(index, cooldownEnd, videoAdsShownCount)
  };

  struct BonusRewardInfo {
    static constexpr int kMostVideoAds = 6;  // before the bonus sleeps for its cooldown
    static constexpr int kCooldownHours = 24;

    int videoAdsShownCount = 0;
    int64_t cooldownEnd = 0;
    FIELDS(videoAdsShownCount, cooldownEnd)
  };

  struct LoginInfo {
    void CheckContinue();  // before `lastLogin` is moved

    int dataVersion = 0;  // of the calendar that `days` counts in
    int continuous = 0;
    int days = 0;
    int64_t lastLogin = 0;  // the last collection
    FIELDS(dataVersion, continuous, days, lastLogin)
  };

  struct Player {
    static constexpr int kMostRecentRooms = 1;  // the last room joined

    std::string restaurantSuffix() const;
    void Validate();  // against the tables of this run

    float version = 0;  // the highest app version that has written it

    // Onboarding.
    bool meta_firstPlay = true;
    bool meta_doneTutorial = false;
    bool meta_doneSetName = false;
    bool meta_doneCharacterCustomise = false;
    bool meta_doneUnlockSolo = false;
    bool meta_doneUnlockOnline = false;
    bool meta_doneHostOnlineRoom = false;
    bool meta_donePlaySolo = false;
    bool meta_doneOnbordingTutorial = false;
    bool meta_showedGameModeParty = false;
    bool meta_showedGameModeOnline = false;
    bool meta_showedGameModeSolo = false;
    bool meta_doneAutoRequest = false;
    bool meta_doneSlidingTable = false;
    int meta_doneStartReadyUp = 0;  // how often the reminder has opened

    // True while the feature is locked.
    bool feature_lock_tools = true;
    bool feature_lock_tasks = true;
    bool feature_lock_markets = true;
    bool feature_lock_stores = true;
    bool feature_lock_online = true;
    bool feature_lock_party = true;
    bool feature_lock_solo = true;
    bool feature_lock_counter = true;
    bool feature_lock_mail = true;

    int matchesPlayed = 0;
    int matchesPlayed_Solo = 0;
    int matchesPlayed_Online = 0;
    int matchesPlayed_Party = 0;

    bool partyPackShowedAfterGame = false;
    bool partyPackShowedAtStart = false;
    std::string eventPageShow;  // the news page that has opened by itself

    std::string playerName = "YOU";
    int restaurantId = 0;

    DailyCatInfo dailyCat;
    AdCatInfo adCat;
    BonusRewardInfo bonusReward;
    ExperienceLocalSaveLoad experience;
    Inventory inventory;  // not saved
    ChallengeGroups challengeGroups;
    Tools tools;
    std::vector<RecentRoom> recentRooms;
    Tracker tracker;
    Analytic analytic;
    LoginInfo loginInfo;

    FIELDS(version, meta_firstPlay, meta_doneTutorial, meta_doneSetName, meta_doneCharacterCustomise,
           meta_doneUnlockSolo, meta_doneUnlockOnline, meta_doneHostOnlineRoom, meta_donePlaySolo,
           meta_doneOnbordingTutorial, meta_showedGameModeParty, meta_showedGameModeOnline, meta_showedGameModeSolo,
           meta_doneAutoRequest, meta_doneSlidingTable, meta_doneStartReadyUp, feature_lock_tools, feature_lock_tasks,
           feature_lock_markets, feature_lock_stores, feature_lock_online, feature_lock_party, feature_lock_solo,
           feature_lock_counter, feature_lock_mail, matchesPlayed, matchesPlayed_Solo, matchesPlayed_Online,
           matchesPlayed_Party, partyPackShowedAfterGame, partyPackShowedAtStart, eventPageShow, playerName,
           restaurantId, dailyCat, adCat, bonusReward, experience, challengeGroups, tools, recentRooms, tracker,
           analytic, loginInfo)
  };

  struct ToolSkinInfo {
    std::string toolId;
    int index = 0;  // among the tool's skins
    FIELDS(toolId, index)
  };

  // A write that the phone has asked of the backend and that the backend has not yet acknowledged. Sent again until it
  // is, under the same id, which the backend remembers.
  struct OutboxEntry {
    // Whether the game could have queued it: one of the writes that it sends, under a well-formed id, with each amount
    // within what one write of the economy carries, and each revoke no longer than the game sends in one request.
    bool IsWithinRange() const;

    std::string id;
    std::string player;     // whose account it writes to
    std::string operation;  // of the backend's wire format
    Json body;
    // The gem spend that pays for this write, or the upload that records the payment of what was owed, which leaves
    // after it: one that the backend refuses takes the writes that it paid for with it, so that nothing is delivered
    // that was not paid for, nor an owed reward that another phone on the account has paid.
    std::string paidBy;
    // Of a gem spend: what its purchase changed in the save, as [kind, what] pairs, undone if the spend is refused.
    Json bought;
    // An upload of the whole save: the last of the save's `owedChanges` that it holds, and of its `takenBack`.
    int64_t owedUpTo = 0;
    int64_t takenBackUpTo = 0;
    FIELDS(id, player, operation, body, paidBy, owedUpTo, bought, takenBackUpTo)
  };

  // A match's rewards (with its bonus, once watched) from the moment the results showed them as the player's until they
  // are paid: on the return to the lobby, or at the next start.
  struct OwedReward {
    bool IsWithinRange() const;  // no amount negative, none beyond the most coins
    // The most that one match gives, by the tables: the rows of rewards of a level for every star, in the mode that
    // gives most, with every booster of coins and experience in the tables brought by each of six players; a watched
    // bonus gives its coins, experience and items again. No amount of a reward that play owes goes beyond it.
    static OwedReward MostOfAMatch();
    bool IsWithin(const OwedReward& most) const;

    int coins = 0;
    int experience = 0;
    int gems = 0;
    std::string itemId;
    std::string itemCatalog;
    int itemAmount = 0;
    int goldStars = 0, amberStars = 0, purpleStars = 0;
    int bonusCoins = 0, bonusExperience = 0, bonusGems = 0, bonusItemAmount = 0;  // of the watched bonus
    std::string id;  // of the match's rewards; blank in a save from before ids, and the bonus's has its match's and "/"
    FIELDS(coins, experience, gems, itemId, itemCatalog, itemAmount, goldStars, amberStars, purpleStars, bonusCoins,
           bonusExperience, bonusGems, bonusItemAmount, id)
  };

  // A change of `owedRewards` that no upload the backend has kept holds yet: a reward owed (a match's, or its watched
  // bonus); an older version kept the payment of one too. An upload that carried it may be refused and dropped (another
  // phone on the account uploaded first), and the merge then takes the account's list, which lacks it: the merge lays
  // these over that list again, so that each reward is paid once, whatever order the uploads, the payment and the merge
  // come in.
  struct OwedChange {
    int64_t serial = 0;  // in the order made
    OwedReward owed;     // the reward owed; of a payment, only its id
    bool paid = false;   // of an older version: its gems and items have left in writes of their own
    FIELDS(serial, owed, paid)
  };

  // What a purchase had changed in the save, undone as the backend refused its spend, while no upload that the backend
  // has kept holds the undoing. The upload that recorded the purchase was kept before its spend left, so the account's
  // copy has the change, and so does every newer one that another phone made from it: the merge undoes it again over
  // the copy that it takes, and the upload that follows holds that.
  struct TakenBack {
    int64_t serial = 0;  // in the order made
    std::string player;  // whose account's copy has the change
    Json bought;         // the spend's `bought`
    FIELDS(serial, player, bought)
  };

  struct LocalSaveData {
    // The chosen skin of a tool, by its unique id or its position in the design data; 0 without a choice.
    int FindToolSkinId(std::string_view uniqueId) const;
    int FindToolSkinId(int index) const;
    void SetCurrentToolSkin(std::string_view toolId, int skinId);

    // A file may hold what the game never makes. Before anything reads a loaded record, each value out of its range
    // falls back to its fresh one, as a damaged file does, and each list is cut to the size that the game makes. These
    // rules need no tables, so the load applies them at once: no count negative or beyond `kMostTimes`, no more login
    // days than days have passed, no time before 1970, and none that the game sets to now later than now (it is
    // brought back to now rather than to its fresh value, so that a clock behind the backend's pays nothing twice).
    void ValidateLoaded();
    // Once the tables are there and the backend's copy is merged, the record is checked whole, before the game takes
    // anything from it: the rules of `ValidateLoaded` and `Player::Validate`, and each list no longer than the game
    // makes it: one entry for each tool, cuisine, theme, bundle or market slot of this run's tables, and for the kinds
    // that have no table here (tips, feature locks, the shop's offers) `kMostOfAKind`; each chosen tool skin one that
    // its tool has; each index within its table, each count of charges, slots, videos or stars within what the game
    // grants, and no cooldown longer, or ending later, than the longest one from now.
    void ValidateAgainstTables();
    static constexpr size_t kMostOfAKind = 256;  // beyond any count of tips, locks or offers that the game has
    // Beyond any count of matches, uses, purchases or points that play makes, and far enough from an int's end that
    // counting on never overflows.
    static constexpr int kMostTimes = 1'000'000'000;
    // A match owes its rewards from its results until the return to the lobby or the next start pays them, so the
    // game itself owes one at a time. A file holding more keeps the newest of them; once the tables are there, each
    // must be within what one match gives (`OwedReward::MostOfAMatch`).
    static constexpr size_t kMostOwedRewards = 8;
    // Each step of play queues a few writes at most, and they leave as soon as the link allows: this is far beyond
    // what play queues while a link is cut. A file holding more keeps the oldest of them, which were asked first. A
    // loaded entry that the game could not have queued, or that repeats the id of an earlier one, is dropped.
    static constexpr size_t kMostOutboxEntries = 10'000;
    // Each is a spend refused after its purchase's upload was kept, until the next upload is kept.
    static constexpr size_t kMostTakenBack = 16;

    float saveVersion = 0;
    Player player;
    SoftCurrency softCurrency;
    AvatarCosmeticSet currentOutLook;
    std::vector<ToolSkinInfo> currentToolSkins;
    std::vector<CuisineSaveData> cuisineProgression;
    std::vector<ThemeSaveData> themeProgression;
    bool autoRequestEnabled = false;
    Market market;
    Bundles bundles;
    ShopInfo shopInfo;
    std::vector<TipsStats> tipsStatsList;
    std::vector<OwedReward> owedRewards;
    std::vector<OutboxEntry> outbox;      // in the order asked
    std::vector<OwedChange> owedChanges;  // in the order made
    int64_t lastOwedChange = 0;           // the serial of the newest change made
    std::vector<TakenBack> takenBack;     // in the order made
    int64_t lastTakenBack = 0;            // the serial of the newest
    FIELDS(saveVersion, player, softCurrency, currentOutLook, currentToolSkins, cuisineProgression, themeProgression,
           autoRequestEnabled, market, bundles, shopInfo, tipsStatsList, owedRewards, outbox, owedChanges,
           lastOwedChange, takenBack, lastTakenBack)
  };
};

}  // namespace potluck
