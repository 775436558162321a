// The commands that reach into the backend and the phone's services.
#include "foundation/data/data_base.h"
#include "hosts/sim/commands.h"
#include "online/phone/ads.h"
#include "online/phone/social.h"
#include "online/phone/store.h"
#include "server/backend/backend_controls.h"

namespace potluck::sim {
namespace {

constexpr char kNoAccount[] = "this phone has no account yet";

// None when the backend knows no player for the phone's device id, so callers test it before using
// the value. A phone must be selected, since phone() dereferences the selection.
std::optional<std::string> PlayerOf(const Call& call) {
  return call.simulation.backend().PlayerOfDevice(call.phone().system.deviceId);
}

bool AnswerAds(std::string_view outcome) {
  constexpr std::string_view kOutcomes[] = {"reward", "skip", "fail"};
  const int index = IndexOf(kOutcomes, outcome);
  // The word's position is cast straight to the enum, so the list must keep the enum's order:
  // "skip" is at 1 and scripts Outcome 1. An unknown word gives a negative index and scripts
  // nothing.
  if (index >= 0) phone::Ads::Get().Script(static_cast<phone::Ads::Outcome>(index));
  return index >= 0;
}

bool AnswerStore(std::string_view outcome) {
  using Reason = phone::PurchaseFailureReason;
  phone::Store& store = phone::Store::Get();
  if (outcome == "buy") {
    store.ScriptPurchase(std::nullopt);
    return true;
  }
  // Scripts the store's initialization, not a purchase as the other words do.
  if (outcome == "offline") {
    store.ScriptInitialization(phone::InitializationFailureReason::PurchasingUnavailable);
    return true;
  }
  // Tries each reason by its name, which needs Unknown to stay the last value and the values
  // before it to run on from 0 without gaps.
  for (int code = 0; code <= static_cast<int>(Reason::Unknown); ++code) {
    if (outcome != NameOf(static_cast<Reason>(code))) continue;
    store.ScriptPurchase(static_cast<Reason>(code));
    return true;
  }
  return false;
}

// Any word but "fail" is taken as the user, so this cannot report a misuse.
bool AnswerSocial(const std::string& outcome) {
  outcome == "fail" ? phone::Social::Get().ScriptFailure() : phone::Social::Get().ScriptUser(outcome);
  return true;
}

// A seeded player's record counts as written by this version, so that no update notice greets them.
std::string SeedAccount(const Call& call) {
  server::BackendControls& backend = call.simulation.backend();
  const std::string player = backend.CreatePlayer(call.phone().system.deviceId);
  // A search of the raw text, not of parsed keys, so the quoted word counts at whatever depth it
  // stands.
  if (HasText(call.rest, R"("Player")")) {
    const float version = DataBase::GetAppVersionFloat();
    // Doubled braces are Format's escape for single ones; a version of 1.5 gives {"userData":
    // {"Player": {"version": 1.5}}}.
    backend.PatchAccount(player, *Json::Parse(Format(R"({{"userData": {{"Player": {{"version": {}}}}}}})", version)));
  }
  return player;
}

}  // namespace

Failure Account(const Call& call) {
  server::BackendControls& backend = call.simulation.backend();
  const std::optional<std::string> player = PlayerOf(call);
  if (call.rest.empty()) {
    if (!player) return kNoAccount;
    call.script.print(backend.Account(*player).Pretty() + "\n");
    return {};
  }

  std::string problem;
  if (const std::optional<Json> patch = Json::Parse(call.rest, &problem)) {
    // Reached only once the text has parsed, so malformed JSON creates no account. Seeding comes
    // before the caller's patch, and an empty result means success.
    problem = backend.PatchAccount(player ? *player : SeedAccount(call), *patch);
  }
  return problem.empty() ? Failure() : problem;
}

Failure ExpectAccount(const Call& call) {
  const std::optional<std::string> player = PlayerOf(call);
  if (!player) return kNoAccount;
  // Matches against the dumped text, not JSON values, so the argument has to be written as Dump()
  // writes it.
  return HasText(call.simulation.backend().Account(*player).Dump(), call.rest) ? Failure() : "not in the account";
}

Failure FailOperation(const Call& call) {
  if (!server::BackendControls::IsOperation(call.words[0])) return "the backend has no such operation";
  call.simulation.backend().FailNext(call.words[0]);
  return {};
}

Failure Answer(const Call& call) {
  const std::string &service = call.words[0], &outcome = call.words[1];
  // Each helper runs only for its own service; an unknown service or a refused outcome falls
  // through to the usage message.
  const bool understood = (service == "ads" && AnswerAds(outcome)) || (service == "store" && AnswerStore(outcome)) ||
                          (service == "social" && AnswerSocial(outcome));
  return understood ? Failure() : call.Misused();
}

}  // namespace potluck::sim
