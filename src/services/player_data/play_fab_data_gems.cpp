// Gems: spending, and grants that reach the backend once, however often the phone has to send them.
#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/preferences.h"
#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "online/phone/guid.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

constexpr char kPendingGrantsKey[] = "PendingGemGrants";
constexpr float kGrantRetrySeconds = 8;

// A grant that the backend has not yet confirmed, for the player who earned it.
struct GemGrant {
  std::string requestId;
  std::string player;
  std::string key;
  int amount = 0;
  FIELDS(requestId, player, key, amount)
};

std::vector<GemGrant> PendingGrants() {
  return FromJsonText<std::vector<GemGrant>>(Preferences::GetString(kPendingGrantsKey))
      .value_or(std::vector<GemGrant>());
}

void StorePendingGrants(const std::vector<GemGrant>& grants) {
  if (grants.empty()) return Preferences::DeleteKey(kPendingGrantsKey);
  Preferences::SetString(kPendingGrantsKey, ToJsonText(grants));
}

void ForgetGrant(const std::string& requestId) {
  std::vector<GemGrant> grants = PendingGrants();
  std::erase_if(grants, [&](const GemGrant& grant) { return grant.requestId == requestId; });
  StorePendingGrants(grants);
}

}  // namespace

void PlayFabData::SpendHardCurrency(std::string currencyKey, int amount, bool updateInventory) {
  if (amount <= 0) {
    if (updateInventory) GetUserInventory();
    return;
  }
  const auto onSpent = [this, updateInventory] {
    DebugLog("Currency successfully deducted from PlayFab");
    if (updateInventory) GetUserInventory();
  };
  Execute(backend::SubtractVirtualCurrency{std::move(currencyKey), amount}, {this, onSpent});
}

void PlayFabData::AddSecureCurrency(std::string key, int value) {
  if (value <= 0) return;
  std::vector<GemGrant> grants = PendingGrants();
  grants.push_back({phone::NewGuid(), *PlayFabAuthService::PlayFabId, std::move(key), value});
  StorePendingGrants(grants);
  SendPendingGrants();
}

// Those of the signed-in player that are not on their way already.
void PlayFabData::SendPendingGrants() {
  if (!backend::Client::Get().isSignedIn()) return;
  for (const GemGrant& grant : PendingGrants()) {
    if (grant.player != *PlayFabAuthService::PlayFabId || Contains(grantsInFlight_, grant.requestId)) continue;
    grantsInFlight_.push_back(grant.requestId);
    const backend::AddVirtualCurrency add{grant.key, grant.amount, grant.requestId};
    backend::Client::Get().Send(backend::ExecuteFunction{backend::AddVirtualCurrency::kName, ToJson(add), true},
                                {this, &PlayFabData::GrantAnswered, grant.requestId},
                                {this, &PlayFabData::GrantFailed, grant.requestId});
  }
}

void PlayFabData::GrantAnswered(const std::string& requestId, const backend::FunctionResult& result) {
  std::erase(grantsInFlight_, requestId);
  if (result.failure) {
    Log::Error("Granting gems broke down, retry: {} -- {}", result.failure->error, result.failure->message);
    if (!grantRetry_.running()) grantRetry_ = StartRoutine(RetryGrants());
    return;
  }
  ForgetGrant(requestId);
  GetUserInventory();
}

void PlayFabData::GrantFailed(const std::string& requestId, const backend::Error& error) {
  std::erase(grantsInFlight_, requestId);
  PlayFabError(error);
  // A refused grant would be refused again.
  if (error.name == "InvalidParams") return ForgetGrant(requestId);
  DebugLog("Granting gems failed, retry");
  if (!grantRetry_.running()) grantRetry_ = StartRoutine(RetryGrants());
}

Routine PlayFabData::RetryGrants() {
  co_await Seconds(kGrantRetrySeconds);
  SendPendingGrants();
}

}  // namespace potluck
