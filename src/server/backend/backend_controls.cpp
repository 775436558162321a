/*
 * Works on a running backend from within its process: it applies JSON patches to an account, reads
 * an account back as JSON, and logs or disturbs the requests that clients send. Patches and
 * account reads mostly go through the operations that serve clients, on a Call made for the named
 * player, and otherwise straight to the tables. The object registers itself with the server, which
 * then hands it each request just read, before serving it. The log and the list of ordered faults
 * are the only state kept here.
 */
#include "server/backend/backend_controls.h"

#include <algorithm>

#include "engine/core/lists.h"

namespace potluck::server {

using namespace backend;

namespace {

constexpr int kMaxGrantedCopies = 100'000;

// Intercept also passes a cloud function's own name here, so a function whose name starts with
// "Link" has its argument kept out of the log too.
bool HoldsSecret(std::string_view operation) {
  return operation.starts_with("Login") || operation.starts_with("Link") || operation == UnlinkDevice::kName ||
         operation == AddUsernamePassword::kName;
}

// Only objects and arrays unfold. The stored text 12 or true parses as JSON as well, but stays a
// string, as does text that does not parse.
Json Unfolded(const std::string& text) {
  std::optional<Json> json = Json::Parse(text);
  return json && (json->IsObject() || json->IsArray()) ? std::move(*json) : Json(text);
}

// Objects merge member by member, and anything else replaces what was there: {"a":1,"b":{"c":2}}
// patched with {"b":{"c":3}} keeps a. A null inside an object is stored as null and does not
// remove its key.
void Merge(Json& into, const Json& patch) {
  if (!patch.IsObject() || !into.IsObject()) {
    into = patch;
    return;
  }
  for (const auto& [key, value] : patch.members()) Merge(into.At(key), value);
}

// An empty string means success, which is what the callers test before going on.
template <class Operation>
std::string Problem(Call& call, const Operation& operation) {
  const OutcomeOf<Operation> outcome = Serve(call, operation);
  const Error* error = std::get_if<Error>(&outcome);
  return error ? error->message : "";
}

std::string PatchUserData(Call& call, const Json& patch) {
  const UserDataResult stored = std::get<0>(Serve(call, GetUserData{}));
  Json update = Json::Object();
  for (const auto& [key, change] : patch.members()) {
    const std::string* old = stored.Find(key);
    Json value = old ? Unfolded(*old) : Json();
    Merge(value, change);
    // Null passes through as the order to delete the key, and a string is stored as it is. Other
    // values are stored as their JSON text, so the number 5 becomes "5".
    update.Set(key, value.IsNull() || value.IsString() ? value : Json(value.Dump()));
  }
  return Problem(call, UpdateUserData{update});
}

std::string PatchItems(Call& call, const Json& catalogs) {
  for (const auto& [catalog, items] : catalogs.members()) {
    GrantItems grant{catalog, {}};
    for (const auto& [id, copies] : items.members()) {
      // Each copy is an entry of its own, so {"hat": 3} adds "hat" three times. The clamp turns a
      // negative count into none and bounds the list's growth for each id.
      grant.ItemIds.insert(grant.ItemIds.end(), std::clamp(copies.AsInt(), 0, kMaxGrantedCopies), id);
    }
    if (std::string problem = Problem(call, grant); !problem.empty()) return problem;
  }
  return {};
}

std::string PatchStatistics(Call& call, const Json& values) {
  for (const auto& [name, value] : values.members()) {
    if (std::string problem = Problem(call, UpdateStatistic{name, value.AsInt()}); !problem.empty()) return problem;
  }
  return {};
}

// The direct SQL writes return no problem here; a database failure in them comes out when
// PatchAccount keeps the step.
std::string Patch(Call& call, const std::string& part, const Json& value) {
  if (part == "displayName") return Problem(call, SetDisplayName{value.AsString()});
  if (part == "userData") return PatchUserData(call, value);
  if (part == "grant") return PatchItems(call, value);
  if (part == "statistics") return PatchStatistics(call, value);
  if (part == "gems") {
    call.db.Run("UPDATE accounts SET gems = ? WHERE player = ?", value.AsInt(), call.player);
  } else if (part == "segments") {
    // The list replaces the player's segments rather than adding to them, so an empty one leaves
    // none.
    call.db.Run("DELETE FROM segments WHERE player = ?", call.player);
    for (const Json& segment : value.items()) {
      call.db.Run("INSERT INTO segments (player, id, name) VALUES (?, ?, ?)", call.player, segment["id"].AsString(),
                  segment["name"].AsString());
    }
  } else {
    return "An account has no part \"" + part + "\"";
  }
  return {};
}

}  // namespace

BackendControls::BackendControls(BackendServer& server) : server_(server) { server_.controls_ = this; }

// Writes to the server, which must therefore outlive this object. Once the pointer is cleared,
// requests are neither logged nor disturbed.
BackendControls::~BackendControls() { server_.controls_ = nullptr; }

std::optional<std::string> BackendControls::PlayerOfDevice(std::string_view deviceId) const {
  return HolderOf(server_.backend_.db, Credential::Device, deviceId);
}

std::string BackendControls::CreatePlayer(std::string deviceId) {
  const LoginWithDevice login{{std::move(deviceId), "", ""}};
  std::shared_ptr<PasswordWork> noWork;  // a device's login needs none
  // Calls Answer directly, past the queues and Intercept, so this login is not logged and uses up
  // no fault.
  const std::optional<Reply> reply =
      server_.Answer({0, server_.backend_.settings.titleId, "", LoginWithDevice::kName, ToJson(login)}, {}, noWork);
  return reply ? reply->body["playerId"].AsString() : "";
}

Json BackendControls::Account(const std::string& player) const {
  Call call = CallFor(player);
  const UserDataResult stored = std::get<0>(Serve(call, GetUserData{}));
  const InventoryResult inventory = std::get<0>(Serve(call, GetInventory{}));

  Json userData = Json::Object();
  for (const auto& [key, entry] : stored.data) userData.Set(key, Unfolded(entry.Value));
  Json statistics = Json::Object();
  for (auto rows = call.db.Query("SELECT name, value FROM statistics WHERE player = ? ORDER BY name", player);
       rows.Next();) {
    statistics.Set(rows.Text(0), rows.Int(1));
  }
  return Json::Object({
      {"playerId", player},
      {"displayName", call.db.Text("SELECT display_name FROM accounts WHERE player = ?", player).value_or("")},
      {"gems", inventory.currencies.at(kGems)},
      {"userData", userData},
      {"items", ToJson(inventory.items)},
      {"statistics", statistics},
      {"segments", ToJson(std::get<0>(Serve(call, GetPlayerSegments{player})).segments)},
  });
}

std::vector<std::string> BackendControls::DoneRequests(const std::string& player) const {
  std::vector<std::string> ids;
  Call call = CallFor(player);
  for (auto rows = call.db.Query("SELECT request FROM done_requests WHERE player = ? ORDER BY serial", player);
       rows.Next();) {
    ids.push_back(rows.Text(0));
  }
  return ids;
}

std::string BackendControls::PatchAccount(const std::string& player, const Json& patch) {
  if (!patch.IsObject()) return "A patch is a JSON object";
  Call call = CallFor(player);
  // One step spans the whole patch, so when a later part is refused, the parts already applied are
  // undone with it.
  call.db.BeginStep();
  for (const auto& [part, value] : patch.members()) {
    if (std::string problem = Patch(call, part, value); !problem.empty()) {
      call.db.UndoStep();
      return problem;
    }
  }
  if (!call.db.KeepStep()) return call.db.failure();
  // This commits what the server has served since its last commit as well, and settles the replies
  // held for it.
  server_.Commit();
  return {};
}

void BackendControls::SetTitleData(std::string_view key, std::optional<std::string_view> value) {
  Database& db = server_.backend_.db;
  // Deleting first clears both rows of the key, so that an absent value leaves nothing and a new
  // one does not meet the old.
  db.Run("DELETE FROM title_data WHERE key = ?", key);
  if (value) db.Run("INSERT INTO title_data VALUES (0, ?1, ?2), (1, ?1, ?2)", key, *value);
}

void BackendControls::AddCatalogItem(std::string_view catalog, const CatalogItem& item) {
  server_.backend_.db.Run("REPLACE INTO catalogs VALUES (?, ?, ?)", catalog, item.itemId, item.price);
}

// Calls of a cloud function count under the function's name, not under ExecuteFunction.
int BackendControls::CountRequests(std::string_view operation) const {
  return static_cast<int>(std::ranges::count(requests_, operation, &LoggedRequest::operation));
}

BackendControls::Interference BackendControls::Intercept(const Request& request) {
  const bool isFunction = request.operation == ExecuteFunction::kName;
  const std::string& operation = isFunction ? request.body["function"].AsString() : request.operation;
  // Logged before a fault is looked for, so a request that is made to fail is counted too.
  requests_.push_back({operation, HolderOf(server_.backend_.db, Credential::Ticket, request.ticket).value_or(""),
                       HoldsSecret(operation) ? Json()
                       : isFunction           ? request.body["argument"]
                                              : request.body});

  const auto found = std::ranges::find(faults_, operation, &Fault::operation);
  if (found == faults_.end()) return {};
  // Moved out before the erase, which invalidates the iterator. One request uses up one fault, the
  // earliest ordered for its operation, so two orders for the same name meet its next two calls.
  Fault fault = std::move(*found);
  faults_.erase(found);

  constexpr char kMessage[] = "A fault made to order";
  switch (fault.kind) {
    case Fault::Fail: return {Reply{request.id, {}, Error::Of(ErrorCode::ConnectionError, kMessage)}};
    // Unlike Fail, this is a successful reply whose result carries the error, as when the function
    // itself went wrong.
    case Fault::Break:
      return {Reply{request.id, ToJson(FunctionResult{"", {{"FunctionError", kMessage}}}), std::nullopt}};
    case Fault::Delay: break;
  }
  // Without a reply the request is served as usual and only its answer is held back: with 2
  // seconds at time 10, it goes out at the first tick from 12 on.
  return {std::nullopt, fault.seconds};
}

}  // namespace potluck::server
