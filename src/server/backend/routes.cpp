// From a name on the wire to the rule that serves it.
#include <algorithm>

#include "server/backend/call.h"

namespace potluck::server {

using namespace backend;

namespace {

enum class Access { Anyone, Player };

struct Route {
  std::string_view name;
  Access access;
  Outcome<Json> (*serve)(Call& call, const Json& body);
};

template <class Operation>
Outcome<Json> ServeJson(Call& call, const Json& body) {
  Operation request;
  if (!body.IsNull() && !FromJson(body, request)) return Invalid("An argument is of the wrong kind");
  const OutcomeOf<Operation> outcome = Serve(call, request);
  if (const Error* error = std::get_if<Error>(&outcome)) return *error;
  return ToJson(std::get<0>(outcome));
}

template <class Operation>
constexpr Route To(Access access = Access::Player) {
  return {Operation::kName, access, ServeJson<Operation>};
}

constexpr Route kOperations[] = {
    To<Probe>(Access::Anyone),
    To<LoginWithDevice>(Access::Anyone),
    To<LoginWithCustomId>(Access::Anyone),
    To<LoginWithEmail>(Access::Anyone),
    To<LoginWithSocial>(Access::Anyone),
    To<IssueSocialToken>(Access::Anyone),
    To<AddUsernamePassword>(),
    To<LinkCustomId>(),
    To<LinkDevice>(),
    To<UnlinkDevice>(),
    To<LinkSocial>(),
    To<GetMultiplayerToken>(),
    To<GetTime>(),
    To<GetAccountInfo>(),
    To<SetDisplayName>(),
    To<GetUserData>(),
    To<UpdateUserData>(),
    To<GetTitleData>(),
    To<GetInventory>(),
    To<ConsumeItem>(),
    To<PurchaseItem>(),
    To<GetCatalog>(),
    To<GetLeaderboard>(),
    To<ExecuteFunction>(),
};

constexpr Route kFunctions[] = {
    To<GrantItems>(),      To<RevokeItems>(),      To<AddVirtualCurrency>(), To<SubtractVirtualCurrency>(),
    To<UpdateStatistic>(), To<GetLastRank>(),      To<SetPlayerWasInGame>(), To<IsFacebookLinkedToMe>(),
    To<CheckIn>(),         To<TimeUntilNextDay>(), To<GetPlayerSegments>(),  To<GetInternalTitleData>(),
};

const Route* Find(const auto& routes, std::string_view name) {
  const Route* found = std::ranges::find(routes, name, &Route::name);
  return found == std::end(routes) ? nullptr : found;
}

// A write under an id that the account has had before is answered as it was then, and does nothing. The id is kept in
// the same step as the write, so the two are stored together or not at all.
Outcome<Json> ServeOnce(Call& call, const Route& route, const Request& request) {
  const std::string& id = request.requestId;
  if (id.empty()) return route.serve(call, request.body);
  if (!call.IsName(id)) return Invalid("The request id is too long");
  if (const auto answer =
          call.db.Text("SELECT answer FROM done_requests WHERE player = ? AND request = ?", call.player, id)) {
    return Json::Parse(*answer).value_or(Json());
  }
  Outcome<Json> outcome = route.serve(call, request.body);
  if (const Json* answer = std::get_if<Json>(&outcome)) {
    call.db.Run("INSERT INTO done_requests (player, request, answer) VALUES (?, ?, ?)", call.player, id,
                answer->Dump());
    call.db.Run(
        "DELETE FROM done_requests WHERE serial IN "
        "(SELECT serial FROM done_requests WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        call.player, call.backend.settings.maxGrantsRemembered);
  }
  return outcome;
}

}  // namespace

bool IsServed(std::string_view name) { return Find(kOperations, name) || Find(kFunctions, name); }

Outcome<FunctionResult> Serve(Call& call, const ExecuteFunction& request) {
  const Route* route = Find(kFunctions, request.function);
  if (!route) return Refusal(ErrorCode::FunctionNotFound, "No such function");
  const Outcome<Json> outcome = route->serve(call, request.argument);
  if (const Error* error = std::get_if<Error>(&outcome)) return *error;
  return FunctionResult{std::get<Json>(outcome).Dump(), std::nullopt};
}

Outcome<Json> Serve(Call& call, const Request& request) {
  const Route* route = Find(kOperations, request.operation);
  if (!route) return Invalid("No such operation");
  if (request.titleId != call.backend.settings.titleId) return Invalid("Unknown title");
  if (route->access == Access::Player) {
    call.player = HolderOf(call.db, Credential::Ticket, request.ticket).value_or("");
    if (call.player.empty()) return Refusal(ErrorCode::NotAuthenticated, "No player is signed in");
    return ServeOnce(call, *route, request);
  }
  return route->serve(call, request.body);
}

}  // namespace potluck::server
