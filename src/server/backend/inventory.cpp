// Items and gems. How an item is kept follows from its id, so the game's content needs no second catalogue here.
#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/core/lists.h"
#include "server/backend/call.h"

namespace potluck::server {

using namespace backend;

namespace {

constexpr size_t kInstanceIdBytes = 8;
constexpr int64_t kMost = std::numeric_limits<int>::max();  // the phone counts in ints

enum class Keeping {
  Stack,    // one instance, whose uses are the count
  Singles,  // an instance of one use for each copy
  Owned,    // one instance and no count
};

Keeping KeepingOf(std::string_view itemId) {
  constexpr std::string_view kStacking[] = {"CP", "UC", "CB", "B0"};
  const std::string_view kind = itemId.substr(0, 2);
  return Contains(kStacking, kind) ? Keeping::Stack : kind == "SC" ? Keeping::Singles : Keeping::Owned;
}

// An upgrade's class is its tool: "TU_Oven_Lvl03" gives "Oven".
std::string_view ClassOf(std::string_view itemId) {
  constexpr std::string_view kPrefix = "TU_";
  const size_t level = itemId.rfind("_Lvl");
  if (!itemId.starts_with(kPrefix) || level == itemId.npos || level < kPrefix.size()) return {};
  return itemId.substr(kPrefix.size(), level - kPrefix.size());
}

// Reads the columns item, instance, catalog, class and uses.
ItemInstance InstanceAt(const Database::Rows& row) {
  const auto uses = row.IsNull(4) ? std::nullopt : std::optional(static_cast<int>(row.Int(4)));
  return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), uses};
}

ItemInstance Create(Call& call, const std::string& catalog, const std::string& itemId, std::optional<int> uses) {
  ItemInstance made{itemId, call.backend.secrets.Draw(kInstanceIdBytes), catalog, std::string(ClassOf(itemId)), uses};
  call.db.Run("INSERT INTO items (player, item, instance, catalog, class, uses) VALUES (?, ?, ?, ?, ?, nullif(?, 0))",
              call.player, made.itemId, made.instanceId, made.catalog, made.itemClass, uses.value_or(0));
  return made;
}

// Adds to the one instance of a stacking or an owned item. An owned item's count stays NULL.
std::optional<ItemInstance> AddToHeld(Call& call, const std::string& itemId, int copies) {
  auto row = call.db.Query(
      "UPDATE items SET uses = min(uses + ?, ?) WHERE player = ? AND item = ? RETURNING item, instance, catalog, "
      "class, uses",
      copies, kMost, call.player, itemId);
  return row.Next() ? std::optional(InstanceAt(row)) : std::nullopt;
}

void Grant(Call& call, const std::string& catalog, const std::string& itemId, int copies, GrantResult& result) {
  const Keeping keeping = KeepingOf(itemId);
  if (keeping == Keeping::Singles) {
    for (int i = 0; i < copies; ++i) result.items.push_back(Create(call, catalog, itemId, 1));
  } else if (std::optional<ItemInstance> held = AddToHeld(call, itemId, copies)) {
    result.items.push_back(std::move(*held));
  } else {
    result.items.push_back(
        Create(call, catalog, itemId, keeping == Keeping::Stack ? std::optional(copies) : std::nullopt));
  }
}

int64_t Gems(Call& call) { return call.db.Int("SELECT gems FROM accounts WHERE player = ?", call.player).value_or(0); }

void AddGems(Call& call, int64_t change) {
  call.db.Run("UPDATE accounts SET gems = ? WHERE player = ?", std::clamp(Gems(call) + change, int64_t{0}, kMost),
              call.player);
}

// A spend beyond the balance is refused whole: the account never goes below 0, and the phone hears what it holds.
Outcome<Done> ChangeCurrency(Call& call, const std::string& key, int amount, int sign) {
  if (key != kGems || amount < 1) return Invalid("Unknown currency, or an amount below 1");
  if (sign < 0 && Gems(call) < amount) return Refusal(ErrorCode::NotEnoughGems, "The balance is too low");
  AddGems(call, int64_t{sign} * amount);
  return Done{};
}

}  // namespace

Outcome<InventoryResult> Serve(Call& call, const GetInventory&) {
  InventoryResult result;
  result.currencies[kGems] = static_cast<int>(Gems(call));
  auto rows = call.db.Query("SELECT item, instance, catalog, class, uses FROM items WHERE player = ? ORDER BY serial",
                            call.player);
  while (rows.Next()) result.items.push_back(InstanceAt(rows));
  return result;
}

Outcome<GrantResult> Serve(Call& call, const GrantItems& request) {
  const BackendSettings& settings = call.backend.settings;
  const std::vector<std::string>& ids = request.ItemIds;
  if (request.CatalogVersion.size() > settings.maxNameBytes) return Invalid("The catalog's name is too long");

  // Checked before anything is written, so that a grant too large for the inventory costs the server no more than
  // reading it and the inventory once. Each copy of a single-use item and each other item not yet held makes an
  // instance, and no more items are held than instances: a grant that would make too many with none held is refused
  // as soon as that is plain, before any query.
  // Hashed, for a grant may name tens of thousands of ids: only its sums are read, never its order.
  std::unordered_map<std::string_view, int> copies;
  copies.reserve(std::min<std::size_t>(ids.size(), settings.maxItemInstances + 1));
  int64_t mostMade = 0;
  for (const std::string& id : ids) {
    if (!call.IsName(id)) return Invalid("An item id is empty or too long");
    if (++copies[id] == 1 || KeepingOf(id) == Keeping::Singles) ++mostMade;
    if (mostMade > settings.maxItemInstances) return Invalid("The inventory would be too large");
  }
  std::set<std::string, std::less<>> held;
  for (auto rows = call.db.Query("SELECT DISTINCT item FROM items WHERE player = ?", call.player); rows.Next();) {
    held.insert(rows.Text(0));
  }
  int64_t instances = call.db.Int("SELECT count(*) FROM items WHERE player = ?", call.player).value_or(0);
  for (const auto& [id, count] : copies) {
    instances += KeepingOf(id) == Keeping::Singles ? count : held.contains(id) ? 0 : 1;
  }
  if (instances > settings.maxItemInstances) return Invalid("The inventory would be too large");

  GrantResult result;
  for (const std::string& id : ids) {
    const int count = std::exchange(copies[id], 0);  // all copies at the first mention
    if (count > 0) Grant(call, request.CatalogVersion, id, count, result);
  }
  return result;
}

Outcome<GrantResult> Serve(Call& call, const PurchaseItem& request) {
  if (request.currency != kGems || request.price < 0) return Invalid("Unknown currency, or a price below 0");
  if (Gems(call) < request.price) return Refusal(ErrorCode::NotEnoughGems, "The balance is too low");
  AddGems(call, -request.price);
  return Serve(call, GrantItems{request.catalog, {request.itemId}});
}

Outcome<Done> Serve(Call& call, const ConsumeItem& request) {
  const auto uses =
      call.db.Int("SELECT uses FROM items WHERE instance = ? AND player = ?", request.instanceId, call.player);
  if (!uses) return Refusal(ErrorCode::ItemNotFound, "The player has no such item");
  if (request.count < 1 || request.count > *uses) return Invalid("The count is below 1, or above the uses left");
  call.db.Run("UPDATE items SET uses = uses - ? WHERE instance = ?", request.count, request.instanceId);
  call.db.Run("DELETE FROM items WHERE instance = ? AND uses = 0", request.instanceId);
  return Done{};
}

Outcome<Done> Serve(Call& call, const RevokeItems& request) {
  if (Count(request.ItemInstanceIds) > kMaxRevokedAtOnce) return Invalid("Too many instances at once");
  for (const std::string& instance : request.ItemInstanceIds) {
    // One that is gone already is as the caller wants it.
    if (call.db.Text("SELECT player FROM items WHERE instance = ?", instance).value_or(call.player) != call.player) {
      return Forbidden("That is another player's item");
    }
    call.db.Run("DELETE FROM items WHERE instance = ?", instance);
  }
  return Done{};
}

Outcome<Done> Serve(Call& call, const AddVirtualCurrency& request) {
  if (request.RequestId.empty()) return ChangeCurrency(call, request.Key, request.Amount, +1);
  if (!call.IsName(request.RequestId)) return Invalid("The request id is too long");
  if (call.db.Int("SELECT 1 FROM gem_grants WHERE player = ? AND request = ?", call.player, request.RequestId)) {
    return Done{};  // granted before; the phone did not hear the answer
  }
  Outcome<Done> outcome = ChangeCurrency(call, request.Key, request.Amount, +1);
  if (std::holds_alternative<Error>(outcome)) return outcome;
  call.db.Run("INSERT INTO gem_grants (player, request) VALUES (?, ?)", call.player, request.RequestId);
  call.db.Run(
      "DELETE FROM gem_grants WHERE serial IN "
      "(SELECT serial FROM gem_grants WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
      call.player, call.backend.settings.maxGrantsRemembered);
  return outcome;
}

Outcome<Done> Serve(Call& call, const SubtractVirtualCurrency& request) {
  return ChangeCurrency(call, request.Key, request.Amount, -1);
}

}  // namespace potluck::server
