// Items and gems, and the backend's half of the progress reset.
#include <algorithm>

#include "economy/currencies/hard_currency.h"
#include "economy/items/inventory_manager.h"
#include "economy/items/purchasable.h"
#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using backend::Error;
using backend::FunctionResult;
using backend::InventoryResult;

// A fixed pause after each failed download, unlike the outbox, whose pause doubles with every
// failure in a row.
constexpr float kInventoryRetrySeconds = 8;
constexpr char kToolUpgradeCatalog[] = "Tool Upgrade";
constexpr char kItemIdKey[] = "itemId";  // of a consumption whose instance was not known yet; the backend ignores it

backend::Client& Backend() { return backend::Client::Get(); }

// "TU_Oven_Lvl07"
std::optional<int> UpgradeLevelOf(const backend::ItemInstance& item) {
  // The size check comes first because `size() - 2` would wrap round for an id shorter than two
  // characters. In the example above, the last two characters are "07".
  if (item.catalog != kToolUpgradeCatalog || item.itemId.size() < 2) return std::nullopt;
  return ParseInt(std::string_view(item.itemId).substr(item.itemId.size() - 2));
}

// "Lvl7Oven", as the first versions granted it.
std::optional<int> OldUpgradeLevelOf(const backend::ItemInstance& item) {
  // Items of the new catalog are turned away here, so one item never yields a level from both
  // functions. Only the single character after "Lvl" is read: "7" in "Lvl7Oven".
  if (item.catalog == kToolUpgradeCatalog || !item.itemId.starts_with("Lvl")) return std::nullopt;
  return ParseInt(std::string_view(item.itemId).substr(3, 1));
}

}  // namespace

// ---- Downloading ----

void PlayFabData::GetUserInventory() {
  // A download made now would show the inventory without the writes still queued, and applying it
  // would undo on screen what the player has just done.
  if (HasUnsentInventoryWrites()) {
    inventoryWanted_ = true;  // the outbox asks for it once it has emptied
    return;
  }
  Log::Info("Get User Inventory");
  // A retry may still be counting down from an earlier failure; this request takes its place.
  inventoryRetry_.Stop();
  gotInventory = false;
  const auto onError = [this](const Error& error) {
    DebugLog("Downloading inventory failed, retry");
    PlayFabError(error);
    inventoryRetry_.Stop();
    inventoryRetry_ = StartRoutine(RetryGetUserInventory());
  };
  Backend().Send(backend::GetInventory{}, {this, &PlayFabData::UserInventoryCached}, {this, onError});
}

Routine PlayFabData::RetryGetUserInventory() {
  co_await Seconds(kInventoryRetrySeconds);
  // Goes through the full check again, since writes may have been queued during the pause; the
  // download is then left to the outbox.
  GetUserInventory();
}

void PlayFabData::UserInventoryCached(const InventoryResult& result) {
  if (!gotUserData) return;  // asked for before the last login; that one's merge is followed by a download of its own
  // Checked a second time, because a write may have been queued between the request and this
  // answer. The answer is then dropped whole, and `gotInventory` stays false until a later
  // download is applied.
  if (HasUnsentInventoryWrites()) {
    inventoryWanted_ = true;  // older than what the outbox holds
    return;
  }
  DebugLog("User inventory recieved");
  playFabStateCache->userInventoryResult = result;
  GotUserInventory(result);
  gotInventory = true;
}

void PlayFabData::GotUserInventory(const InventoryResult& result) {
  // An answer that names no gem balance leaves the amount as it is, rather than setting it to
  // zero.
  if (const auto balance = result.currencies.find(backend::kGems); balance != result.currencies.end()) {
    const int most = static_cast<int>(LocalSaveLoad::SoftCurrency::kMostCoins);  // the backend's whole number
    // A negative balance becomes 0, and one above `most` becomes `most`.
    gems()->SetAmount(static_cast<float>(std::clamp(balance->second, 0, most)));
  }

  // `ids`, `instanceIds` and `counts` run in parallel: the same index means the same item in each,
  // so every item must add to all three. An item without `remainingUses` counts as 0.
  std::vector<std::string> ids, instanceIds, toGrant, toRevoke;
  std::vector<int> counts;
  std::vector<PlayFabUpgradeLevel> upgradeLevels;
  for (const backend::ItemInstance& item : result.items) {
    ids.push_back(item.itemId);
    instanceIds.push_back(item.instanceId);
    counts.push_back(item.remainingUses.value_or(0));
    if (const std::optional<int> level = UpgradeLevelOf(item))
      upgradeLevels.push_back({item.itemId, item.itemClass, *level});
    // An old item counts at its level at once and is also exchanged for its new form. With the
    // class "Oven", "Lvl7Oven" is granted again as "TU_Oven_Lvl07".
    if (const std::optional<int> level = OldUpgradeLevelOf(item)) {
      upgradeLevels.push_back({item.itemId, item.itemClass, *level});
      toGrant.push_back(Format("TU_{}_Lvl{:02}", item.itemClass, *level));
      toRevoke.push_back(item.instanceId);
    }
  }
  inventoryManager->AssignUserInventory(ids, instanceIds, counts);
  inventoryManager->AssignToolUpgradeLevels(upgradeLevels);

  // The old items go only once the new ones are there.
  if (!toGrant.empty()) {
    // The callback runs only for a grant that the backend kept, so a refused one leaves the old
    // items in place. Both writes pass through the outbox, which downloads the inventory again
    // after them.
    QueueFunction(backend::GrantItems{kToolUpgradeCatalog, toGrant},
                  {this, [this, toRevoke] { RevokeUserItems(toRevoke, nullptr); }});
  }
  OnGotUserInventory();
}

// ---- Granting and using ----

void PlayFabData::AddItemToUserInventory(const std::string& itemId, const std::string& catalog, int amount,
                                         Purchasable* purchasedItem) {
  DebugLog(Format("GrantItemsToUser userid:{3}, id:{0},catalog:{1},amunt:{2} ", itemId, catalog, amount,
                  *PlayFabAuthService::PlayFabId));
  // Tested before the list of copies is built, so an oversized amount allocates nothing and
  // reaches neither the outbox nor `OnPurchaseAction`.
  if (amount > backend::kMaxGrantedAtOnce) {
    return Log::Error("A grant of {} copies of {} is more than the game gives at once, and is not asked", amount,
                      itemId);
  }
  // The backend takes one id per copy: three of "X" become {"X", "X", "X"}. A negative amount
  // gives an empty list, which `Grant` ignores.
  Grant(catalog, std::vector(std::max(amount, 0), itemId), purchasedItem);
  if (!purchasedItem) return;
  // Set before the event, so that its handlers can read it. The event fires when the grant is
  // queued; `OnItemGrantedToUser` follows once the backend has answered.
  purchasedItem->amountSelling = amount;
  OnPurchaseAction(*purchasedItem);
}

void PlayFabData::AddItemsToUserInventory(std::string catalog, std::vector<std::string> itemIds) {
  Grant(std::move(catalog), std::move(itemIds), nullptr);
}

void PlayFabData::Grant(std::string catalog, std::vector<std::string> itemIds, Purchasable* purchasedItem) {
  if (itemIds.empty()) return;
  if (Count(itemIds) > backend::kMaxGrantedAtOnce)
    return Log::Error("A grant of {} copies is not asked", itemIds.size());
  // Counted before the backend answers, so the items show at once, offline too. It must come
  // before the next statement, which moves `itemIds` away.
  if (inventoryManager) inventoryManager->CountGranted(itemIds);
  QueueFunction(backend::GrantItems{std::move(catalog), std::move(itemIds)},
                {this, &PlayFabData::ItemGrantedToUser, purchasedItem});
}

// The download that follows comes from the outbox, once it has emptied.
void PlayFabData::ItemGrantedToUser(Purchasable* purchasedItem, const FunctionResult& result) {
  // Only a grant that was kept gets here, so the purchase is reported below even if the answer's
  // text cannot be read.
  const auto granted = FromJsonText<backend::GrantResult>(result.text);
  if (granted && inventoryManager) inventoryManager->KnowInstances(granted->items);
  if (granted && !granted->items.empty())
    DebugLog("Item " + granted->items[0].itemId + " successfully granted to user");
  if (purchasedItem) OnItemGrantedToUser(*purchasedItem);
}

void PlayFabData::ConsumeItem(std::string instanceId, int count, std::string itemId) {
  if (count <= 0) return;
  const auto onConsumed = [this](const Json&) {
    DebugLog("Item successfully consumed");
    OnItemConsumed();
  };
  // Must be read before `instanceId` is moved into the body.
  const bool known = !instanceId.empty();
  Json body = ToJson(backend::ConsumeItem{std::move(instanceId), count});
  // The item id lets `FindInstance` fill in the stack just before sending. If a grant of "X" and a
  // use of "X" are both queued, the grant leaves first, its answer makes the instance known, and
  // the use then goes out with it.
  if (!known && !itemId.empty()) body.Set(kItemIdKey, std::move(itemId));
  Queue(backend::ConsumeItem::kName, std::move(body), {this, onConsumed});
}

// Written in once: a use without a stack can only be refused, so no earlier try of it was applied.
void PlayFabData::FindInstance(Json& consumption) const {
  const Json* itemId = consumption.Find(kItemIdKey);
  // Called at every try, but an instance already written in is kept, so a retry names the same
  // stack as the first.
  if (!inventoryManager || !itemId || !itemId->IsString() || !consumption["instanceId"].AsString().empty()) return;
  consumption.Set("instanceId", inventoryManager->InstanceOf(itemId->AsString()));
}

void PlayFabData::PurchaseItem(std::string catalog, std::string itemId, std::string currencyKey, int price) {
  const auto onPurchased = [this](const Json& answer) {
    DebugLog("Item successfully purchased.");
    backend::GrantResult granted;
    if (inventoryManager && FromJson(answer, granted)) inventoryManager->KnowInstances(granted.items);
  };
  // As in `Grant`, counted ahead of the answer and before `itemId` is moved.
  if (inventoryManager) inventoryManager->CountGranted({itemId});
  // Queued as an operation of its own, not as a function call, so the answer is the grant itself.
  // Inside an open `Purchase`, the first such write becomes the spend that the others wait behind.
  Queue(backend::PurchaseItem::kName,
        ToJson(backend::PurchaseItem{std::move(catalog), std::move(itemId), std::move(currencyKey), price}),
        {this, onPurchased});
}

// ---- Catalogs ----

void PlayFabData::GetCatalogItems(std::string catalogName) {
  DebugLog("Trying to get catalog {" + catalogName + "} items......");
  const auto onAnswer = [this, catalogName](const backend::CatalogResult& result) {
    // Replaces the whole list, so references to the earlier entries do not outlive a new download
    // of the same catalog.
    allCatalogItems[catalogName] = result.items;
    DebugLog(Format("Found catalog {{{}}} item count:{}, added or updated to list", catalogName, result.items.size()));
  };
  const auto onError = [this, catalogName](const Error& error) {
    PlayFabError(error);
    GetCatalogItems(catalogName);
  };
  Backend().Send(backend::GetCatalog{catalogName}, {this, onAnswer}, {this, onError});
}

const std::vector<backend::CatalogItem>* PlayFabData::GetCatalog(const std::string& catalogName) {
  // Null means "not here yet": the call has started a download, and the caller has to ask again
  // later.
  if (HasCatalog(catalogName)) return &allCatalogItems[catalogName];
  DebugLog("There are no {" + catalogName + "} items in playfab data, try to load");
  GetCatalogItems(catalogName);
  return nullptr;
}

// ---- The progress reset ----

void PlayFabData::ResetCloudData(Callback<> callback) {
  const auto revokeAll = [this, callback] {
    // Asked of the backend directly, since this list is only for revoking: `GetUserInventory`
    // would wait for the outbox and apply the result to the game. If the request fails, `callback`
    // is not run.
    Backend().Send(backend::GetInventory{}, {this, &PlayFabData::RevokeAllUserInventory, callback}, PlayFabError);
  };
  UpdateUserData(backend::kWasInGameKey, "", {this, revokeAll});
  // With no gems there is nothing to take, and `false` keeps that case from starting a download in
  // the middle of the reset.
  SpendHardCurrency(backend::kGems, RoundToInt(gems()->amount), false);
}

void PlayFabData::RevokeAllUserInventory(const Callback<>& callback, const InventoryResult& result) {
  // `RevokeUserItems` sends nothing for an empty list and so would never run the callback.
  if (result.items.empty()) return callback();
  std::vector<std::string> instanceIds;
  instanceIds.reserve(result.items.size());
  for (const backend::ItemInstance& item : result.items) instanceIds.push_back(item.instanceId);
  RevokeUserItems(instanceIds, callback);
}

// In as many requests as it takes; the last one carries the callback.
void PlayFabData::RevokeUserItems(const std::vector<std::string>& instanceIds, Callback<> callback) {
  for (auto first = instanceIds.begin(); first != instanceIds.end();) {
    // Stops at the end of the list when fewer ids are left. If the limit were 10, 23 ids would go
    // as 10, 10 and 3.
    const auto end = std::ranges::next(first, backend::kMaxRevokedAtOnce, instanceIds.end());
    const auto onRevoked = [this, then = end == instanceIds.end() ? callback : nullptr] {
      DebugLog("Successfully revoked users inventory items");
      OnItemsRevoked();
      then();
    };
    // Braces evaluate from left to right, so the range starts at the old `first` while the loop
    // moves on to `end`.
    QueueFunction(backend::RevokeItems{{std::exchange(first, end), end}}, {this, onRevoked});
  }
}

}  // namespace potluck
