#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"
#include "online/backend/answers.h"
#include "online/backend/error.h"

namespace potluck {

class HardCurrency;
class InventoryManager;
class Purchasable;
class SoftCurrency;

// Everything that the backend keeps for the signed-in player: the clock, the copy of the save, items, gems and scores.
// A failed request is logged and reported to analytics, and the player is not told. Survives scene loads.
class PlayFabData : public Component {
 public:
  using WasInGameStruct = backend::WasInGame;
  using FacebookCheckResult = backend::LinkageResult;
  using PlayFabTrackerStruct = backend::TrackerResult;
  using GotRankResult = backend::RankResult;

  // The last answers of the three downloads.
  struct PlayFabState {
    backend::AccountInfoResult accountInfoResult;
    backend::UserDataResult userDataResult;
    backend::InventoryResult userInventoryResult;
  };

  static inline Instance<PlayFabData> instance;
  static inline PerDevice<DateTime> serverTime;  // the one clock of cooldowns and offers; ticks in whole seconds
  static inline PerDevice<bool> fbLinked;
  static inline PerDevice<PlayFabState> playFabStateCache;
  static inline PerDevice<WasInGameStruct> wasInGameInfo;

  static inline StaticEvent<const backend::Error&> PlayFabDataError;
  static inline StaticEvent<bool /*linked*/, bool /*mine*/> OnCheckFBLinkage;
  static inline StaticEvent<const Json&> OnUserDataUpdated;
  static inline StaticEvent<> OnGotUserInventory;
  static inline StaticEvent<Purchasable&> OnPurchaseAction;  // when its grant is asked for
  static inline StaticEvent<Purchasable&> OnItemGrantedToUser;
  static inline StaticEvent<> OnItemConsumed;
  static inline StaticEvent<> OnItemsRevoked;
  static inline StaticEvent<const backend::LeaderboardResult&> OnLeaderboardEntriesReceieved;

  // A write of the outbox, for those who keep account of what the phone has asked of the backend.
  struct Write {
    const std::string& id;
    const std::string& player;
    const std::string& operation;
    const Json& body;
    int refusal = 0;  // the backend's error code, once refused
  };
  // As each write enters the outbox, in the frame that the screen shows it done; again, under the same id, when a save
  // that has not left yet takes newer values in its place.
  static inline StaticEvent<const Write&> OnWriteQueued;
  // The backend refused it, and it is dropped; so are the grants that a refused gem spend paid for, and the uploads
  // based on the same older copy as a refused one, each under the refusal that dropped it.
  static inline StaticEvent<const Write&> OnWriteRefused;

  // Set by the scene.
  bool debugMode = false;
  Ref<InventoryManager> inventoryManager;

  DateTime marketRefreshTime;

  static SoftCurrency* tokens();
  static HardCurrency* gems();

  // The downloads after a login: user data, account info, inventory.
  int progress() const { return gotUserData + gotInfo + gotInventory; }
  static bool isDataLoaded() { return instance && instance->gotUserData; }
  static bool isInfoLoaded() { return instance && instance->gotInfo; }
  static int DaysSinceCreated();
  void ValidateData();  // removes the keys of older versions

  // The backend's writes. Each goes into the outbox, which is kept with the save file (written at the end of the
  // frame), and is sent in order, one at a time, again and again with growing pauses until the backend acknowledges it.
  // Its id travels with it, and the backend answers a repeat without doing it twice. A write that the backend refuses
  // would be refused again, and is dropped. `onDone` comes with the backend's answer, if it comes before the app ends.
  void Queue(std::string operation, Json body, Callback<const Json&> onDone = nullptr);
  template <class Operation>
  void Queue(const Operation& operation, Callback<> onDone = nullptr) {
    Queue(Operation::kName, ToJson(operation), [onDone](const Json&) { onDone(); });
  }
  template <class Function>
  void QueueFunction(const Function& function, Callback<const backend::FunctionResult&> onDone = nullptr) {
    QueueFunction(Function::kName, ToJson(function), std::move(onDone));
  }
  void QueueFunction(std::string function, Json argument, Callback<const backend::FunctionResult&> onDone,
                     std::string id = "");
  // Whether a write that changes items or gems is still on its way: until it is acknowledged, a download of the
  // inventory would show the backend's older state, so the download waits for the outbox to empty.
  bool HasUnsentInventoryWrites() const;
  static std::string NewWriteId();
  static constexpr char kOwedRewardsKey[] = "OwedRewards";  // of the account's copy of the save

  // User data. All saves of one frame become one update; it waits in the outbox as one entry until it has been sent.
  void SaveUserData(Callback<> callback = nullptr) { SaveUserData(true, true, std::move(callback)); }
  void SaveUserData(bool saveCosmetic, bool saveToolSkin, Callback<> callback);
  static void UpdateUserData(std::string_view key, Json value, Callback<> callback = nullptr);  // null deletes
  static void UpdateUserData(Json data, Callback<> callback = nullptr);
  // Blanks one key of the backend's copy, or every key of a download.
  static void OverwriteCloudSave(const std::string& key) { UpdateUserData(key, ""); }
  static void AllUserDataReceived(const backend::UserDataResult& result);
  void UpdatePlayerName(std::string name);
  void UpdateRecentRestaurants(std::string recentUser, std::string displayName);
  // Notes whether that player may rejoin the current room. For another player, only the room's master may. Sent at
  // once, not through the outbox: the note speaks of a room that lives now, and several phones write it. Sent again
  // after a restart, it could name a room that is gone as one to rejoin, or clear a newer note that the master wrote.
  void PlayerWasInGame(std::string playFabId, bool leftGame, Callback<> callback = nullptr);
  // Another phone on the account has uploaded since this one's copy: the game starts over from the newer copy as soon
  // as no match is under way, and uploads nothing until then.
  bool IsReloadingForNewerCopy() const { return staleReload_.running(); }

  // Items. Every change goes through the outbox, and once it is empty, a new download follows, from which the local
  // counts follow.
  void GetUserInventory();
  void AddItemToUserInventory(const std::string& itemId, const std::string& catalog, int amount,
                              Purchasable* purchasedItem = nullptr);  // with one, the item-obtained popup shows it
  void AddItemsToUserInventory(std::string catalog, std::vector<std::string> itemIds);
  // An item granted before any download may have no instance yet: its id goes with the write, and the instance is
  // looked up as the write leaves, once the grant ahead of it in the outbox has been answered.
  void ConsumeItem(std::string instanceId, int count, std::string itemId = "");
  void PurchaseItem(std::string catalog, std::string itemId, std::string currencyKey, int price);
  void GetCatalogItems(std::string catalogName);
  bool HasCatalog(const std::string& catalogName) const { return allCatalogItems.contains(catalogName); }
  const std::vector<backend::CatalogItem>* GetCatalog(const std::string& catalogName);  // asks for one that it lacks

  // A purchase with gems: its spend, and what the spend buys, recorded together. While one is open (for the call that
  // makes it), the first gem spend queued is its spend, every other write queued (the grants of what it buys, the uses
  // of what else it charges) leaves after the spend and only if the spend is kept, and `Bought` records each change of
  // the save that it makes. A spend that the backend refuses takes all of it back, whatever kind of purchase it was
  // (`TakeBack`). A write that it pays for later opens it again by its spend's id.
  class Purchase {
   public:
    Purchase() : Purchase(std::string()) {}
    explicit Purchase(std::string spend);
    ~Purchase();
    Purchase(const Purchase&) = delete;
    Purchase& operator=(const Purchase&) = delete;

    static std::string OpenSpend();                   // the open purchase's spend, once queued
    static void Bought(std::string kind, Json what);  // a change of the save by the open purchase, if one is open
  };

  // A payment of what the save owes or offers (a match's owed rewards; the gift cat's gift, the day's login gift, a
  // mission's or a task's reward), which the account's copy owes or offers as well, so that another phone on the
  // account may pay it too. While one is open, every write queued (its grants, its gems) leaves after the upload of the
  // save that records the payment, made as it closes, and only if the backend keeps that upload: one based on an older
  // copy than the account's is refused and takes them with it, and the newer copy, loaded next, says what is still
  // owed. Without an upload to record it (the newer copy awaited), nothing of it leaves.
  class Payment {
   public:
    Payment();
    ~Payment();
    Payment(const Payment&) = delete;
    Payment& operator=(const Payment&) = delete;
  };

  // Gems, through the outbox. The caller changes the local amount itself. A spend beyond the account's balance is
  // refused whole, with what it paid for; the download that follows shows the balance.
  void SpendHardCurrency(std::string currencyKey, int amount, bool updateInventory);
  void AddSecureCurrency(std::string key, int value);

  // The leaderboard of the current level and mode. Each step goes on to the next. A score is posted once, for the
  // results on show, and not again: it changes no balance, and a late post would come after those results.
  static std::string GetStatisticsName();
  void UpdatePlayerLeaderboard(int value);
  void GetLastRank() { GetLastRank(GetStatisticsName()); }
  void GetLeaderboardTopScores() { GetLeaderboardTopScores(GetStatisticsName()); }
  void GetLeaderboardTopScores(std::string statisticName);

  // The account.
  void CheckFacebookLinked();  // answers through OnCheckFBLinkage
  void UseFBAccount();         // moves this phone to the social user's account, and starts over
  void ResetCloudData(Callback<> callback);
  void CheckIn();
  void LoadTracker();

  using OnFunctionResult = Callback<const backend::FunctionResult&>;
  static void ExecuteCloudScript(std::string function, Json param, OnFunctionResult callback, bool playStream = false,
                                 Callback<> afterError = nullptr);
  static void PlayFabError(const backend::Error& error);

 private:
  void Awake() override;
  void DebugLog(std::string_view message) const;

  template <class Function>
  static void Execute(const Function& function, OnFunctionResult callback, bool playStream = false,
                      Callback<> afterError = nullptr) {
    ExecuteCloudScript(Function::kName, ToJson(function), std::move(callback), playStream, std::move(afterError));
  }

  // play_fab_data.cpp
  Routine RunServerClock();
  void QueryServerTime();
  void LocalSaveLoad_OnSaveDataLoaded(bool newUser);
  void WaitForTitleDataLoaded();
  template <class Operation>
  void Download(Operation operation, const char* retryNote,
                void (PlayFabData::*onAnswer)(const typename Operation::Answer&));
  void GetUserData();
  void UserDataCached(const backend::UserDataResult& result);
  void MergeWhenReady();
  void AccountInfoCached(const backend::AccountInfoResult& result);
  void FacebookLinkage(const backend::FunctionResult& result);
  void RestartAfterTransfer();
  void OnCheckInCallback(const backend::FunctionResult& result) const;
  void OnTrackerRecieved(const backend::FunctionResult& result) const;

  // play_fab_data_user_data.cpp
  void CheckUserDataValues(const backend::UserDataResult& result);
  void CheckUserWasInGame(const backend::UserDataResult& result) const;
  Json BuildUpload(bool saveCosmetic, bool saveToolSkin) const;
  void MultiplayerJoinRoomBase_OnRoomSearchSucceeded();

  // play_fab_data_inventory.cpp
  Routine RetryGetUserInventory();
  void UserInventoryCached(const backend::InventoryResult& result);
  void GotUserInventory(const backend::InventoryResult& result);
  void FindInstance(Json& consumption) const;
  void Grant(std::string catalog, std::vector<std::string> itemIds, Purchasable* purchasedItem);
  void ItemGrantedToUser(Purchasable* purchasedItem, const backend::FunctionResult& result);
  void Download(const backend::InventoryResult& result);
  void RevokeUserItems(const std::vector<std::string>& instanceIds, Callback<> callback);
  void RevokeAllUserInventory(const Callback<>& callback, const backend::InventoryResult& result);

  // play_fab_data_outbox.cpp
  void StartOutbox();
  void SendOutbox();
  void SendAtEndOfFrame();
  Routine SendWhenFrameEnds();
  void OutboxAnswered(const std::string& id, const Json& answer);
  void OutboxFailed(const std::string& id, const backend::Error& error);
  void FinishEntry(const std::string& id, const Json& answer);
  Routine RetryOutbox(float pause);
  void TakeOverPendingGemGrants();
  void StaleUploadRefused(const std::string& id, int refusal);
  Routine ReloadWhenNoMatch();
  void VersionDownloaded(int64_t version);  // sends the uploads that waited for it
  static backend::UserDataResult WithUnsentUploads(backend::UserDataResult result);
  static int64_t OwedChangesWaiting();  // the last change of what is owed that an upload in the outbox holds
  static void TakeBackOverMerged();     // what refused spends' purchases changed, which the merged copy may have

  // play_fab_data_leaderboard.cpp
  void GetLastRank(std::string statisticName);
  void OnGotLastRank(const std::string& statisticName, const backend::FunctionResult& result);

  bool gotUserData = false;
  bool gotInfo = false;
  bool gotInventory = false;
  bool timeQueryPending_ = false;
  double tickedAt_ = 0;  // the device's real time that serverTime last stood for

  // The merge needs both the tables and the download of the same login.
  int login_ = 0;
  bool downloadStarted_ = true;
  bool titleDataApplied_ = false;
  bool mergePending_ = false;
  std::string mergedFor_;  // the account whose copy the save took in last

  RoutineHandle inventoryRetry_;
  bool inventoryWanted_ = false;  // a download waits for the outbox to empty

  std::string outboxInFlight_;  // the id of the entry on its way
  RoutineHandle outboxRetry_;
  RoutineHandle outboxSend_;
  RoutineHandle staleReload_;
  bool outboxWaiting_ = false;
  float outboxPause_ = 0;                                    // seconds before the next try, after a failure
  std::map<std::string, Callback<const Json&>> outboxDone_;  // by entry id; this run's only
  std::map<std::string, std::vector<backend::CatalogItem>> allCatalogItems;
};

}  // namespace potluck
