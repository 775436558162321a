// From a name on the wire to the rule that serves it.
#include <algorithm>

#include "server/backend/call.h"

namespace potluck::server {

using namespace backend;

namespace {

enum class Access { Anyone, Player };
// A write's answer is kept for a repeat under the same request id; a read is simply served again. A bulk read answers
// with as much as an account or the title holds, and reads nothing but stored rows: a real server serves it away from
// the serving thread, from what has been committed.
enum class Kind { Read, Bulk, Write };

struct Route {
  std::string_view name;
  Access access;
  Kind kind;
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
constexpr Route To(Access access, Kind kind = Kind::Read) {
  return {Operation::kName, access, kind, ServeJson<Operation>};
}
template <class Operation>
constexpr Route Reading() {
  return To<Operation>(Access::Player);
}
template <class Operation>
constexpr Route BulkReading() {
  return To<Operation>(Access::Player, Kind::Bulk);
}
template <class Operation>
constexpr Route Writing() {
  return To<Operation>(Access::Player, Kind::Write);
}

// A new multiplayer token is a write too, but its answer is a secret, and a repeat harmlessly makes another.
constexpr Route kOperations[] = {
    To<Probe>(Access::Anyone),
    To<LoginWithDevice>(Access::Anyone),
    To<LoginWithCustomId>(Access::Anyone),
    To<LoginWithEmail>(Access::Anyone),
    To<LoginWithSocial>(Access::Anyone),
    To<IssueSocialToken>(Access::Anyone),
    Writing<AddUsernamePassword>(),
    Writing<LinkCustomId>(),
    Writing<LinkDevice>(),
    Writing<UnlinkDevice>(),
    Writing<LinkSocial>(),
    Reading<GetMultiplayerToken>(),
    Reading<GetTime>(),
    Reading<GetAccountInfo>(),
    Writing<SetDisplayName>(),
    BulkReading<GetUserData>(),
    Writing<UpdateUserData>(),
    BulkReading<GetTitleData>(),
    BulkReading<GetInventory>(),
    Writing<ConsumeItem>(),
    Writing<PurchaseItem>(),
    BulkReading<GetCatalog>(),
    BulkReading<GetLeaderboard>(),
    Reading<ExecuteFunction>(),  // as its function
};

constexpr Route kFunctions[] = {
    Writing<GrantItems>(),
    Writing<RevokeItems>(),
    Writing<AddVirtualCurrency>(),
    Writing<SubtractVirtualCurrency>(),
    Writing<UpdateStatistic>(),
    Reading<GetLastRank>(),
    Writing<SetPlayerWasInGame>(),
    Reading<IsFacebookLinkedToMe>(),
    Writing<CheckIn>(),
    Reading<TimeUntilNextDay>(),
    Reading<GetPlayerSegments>(),
    Reading<GetInternalTitleData>(),
};

const Route* Find(const auto& routes, std::string_view name) {
  const Route* found = std::ranges::find(routes, name, &Route::name);
  return found == std::end(routes) ? nullptr : found;
}

bool IsWrite(const Route& route, const Request& request) {
  if (route.name != ExecuteFunction::kName) return route.kind == Kind::Write;
  const Route* function = Find(kFunctions, request.body["function"].AsString());
  return function && function->kind == Kind::Write;
}

// A write under an id that the account has had before is answered as it was then, and does nothing. The id is kept in
// the same step as the write, so the two are stored together or not at all. The account keeps the latest answers, as
// many as fit its share of bytes, and always the newest: the phone sends its writes one at a time.
Outcome<Json> ServeOnce(Call& call, const Route& route, const Request& request) {
  const std::string& id = request.requestId;
  if (id.empty() || !IsWrite(route, request)) return route.serve(call, request.body);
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
        "DELETE FROM done_requests WHERE serial IN (SELECT serial FROM (SELECT serial, "
        "row_number() OVER newest AS place, sum(length(CAST(answer AS BLOB))) OVER newest AS bytes "
        "FROM done_requests WHERE player = ?1 WINDOW newest AS (ORDER BY serial DESC)) "
        "WHERE place > 1 AND (place > ?2 OR bytes > ?3))",
        call.player, call.backend.settings.maxGrantsRemembered, call.backend.settings.maxAnswerBytesRemembered);
  }
  return outcome;
}

}  // namespace

bool IsServed(std::string_view name) { return Find(kOperations, name) || Find(kFunctions, name); }

bool IsBulkRead(const Request& request) {
  const Route* route = Find(kOperations, request.operation);
  return route && route->kind == Kind::Bulk;
}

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
