// How an event is recorded. Which events there are is in the files beside this one.
#include "services/analytics/ddna_manager.h"

#include "economy/currencies/hard_currency.h"
#include "engine/core/version.h"
#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "online/phone/product.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/startup/loading_scene_manager.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

using Params = DDNAManager::Params;

constexpr double kSecondsPerHour = 3600;

phone::Analytics& Client() { return phone::Analytics::Get(); }

void Note(std::string_view message) { Utils::Log(message, "DDNAManager"); }

// Appends without looking for equal keys, so an event should not use a name that the common
// parameters also use.
void AddParams(const Params& more, Params& parameters) {
  parameters.insert(parameters.end(), more.begin(), more.end());
}

// "Monday, 04 March 2030 10:00:00"
std::string LongDate(DateTime date) {
  constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
  // Days are indexed from 0 for Sunday, while months count from 1: March is month 3 and is found
  // at index 2.
  return Format("{}, {:02} {} {}", kDays[date.dayOfWeek()], date.day(), kMonths[date.month() - 1],
                date.ToString("yyyy HH:mm:ss"));
}

// Goes through RecordRaw, so reporting a failure does not depend on the save and player data that
// GetCommonParams reads. The client version is therefore added by hand.
void RecordError(const char* name, const backend::Error& error) {
  DDNAManager::RecordRaw(name, {{"clientVersion", kAppVersion},
                                {"errorType", error.name},
                                {"httpCode", error.httpCode},
                                {"httpStatus", error.httpStatus},
                                {"code", error.code},
                                {"details", error.Report()}});
}

// Writes the analytics user id into the player's backend data at login, so that the two identities
// can be matched.
void OnPlayFabLogin() {
  PlayFabData::UpdateUserData("DDNA_USER_ID", Client().UserId());
  Note("Update ddna user id : " + Client().UserId());
}

}  // namespace

void DDNAManager::Awake() {
  // A second manager leaves before any binding, otherwise each event would be recorded twice. It
  // is also disabled, so that its Update does not add the same frame time to the play hours again.
  if (instance) {
    object().name = "(Unused DDNA Manager)";
    return SetEnabled(false);
  }
  instance = this;
  object().name = "Analyics";
  object().SurviveSceneLoads();

  BindStartUpEvents();
  BindRoomEvents();
  BindMatchEvents();
  BindProgressEvents();
  BindShopEvents();
  Client().SetLoggingLevel(level);
  Client().Start(settings);
}

// Frame times in seconds are summed as hours: 1800 seconds of frames add 0.5. The total lives in
// the save, so it continues from the stored value.
void DDNAManager::Update() { LocalSaveLoad::data->player.analytic.playHours += Time::Delta() / kSecondsPerHour; }

void DDNAManager::BindStartUpEvents() {
  PlayFabTitleConsumer::PlayFabTitleError.Add(
      this, [](const backend::Error& error) { RecordError("playfabTitleError", error); });
  PlayFabData::PlayFabDataError.Add(this, [](const backend::Error& error) { RecordError("playfabDataError", error); });
  PlayFabAuthService::OnLoginSuccess.Add(this, OnPlayFabLogin);
  LoadingSceneManager::OnPublisherLoaded.Add(this,
                                             [] { RecordRaw("publisherLoaded", {{"clientVersion", kAppVersion}}); });
  LoadingSceneManager::OnLoadingAnalytic.Add(
      this, [](int step) { RecordRaw("loading", {{"clientVersion", kAppVersion}, {"step", step}}); });
}

// Needs both the solo mode and a counter of exactly 1. With 0 or 2 on the counter, or in a shared
// room, the answer is false and the ordinary event names are used.
bool DDNAManager::isFirstGame() {
  return PhotonNetworkManager::isSolo() && LocalSaveLoad::data->player.tracker.soloGamesCompleted == 1;
}

void DDNAManager::StopAndClear() {
  Client().Stop();
  Client().Clear();
}

// Reads everything at the moment of the call, so a handler that changes a counter must do so
// before it records. The save has to be loaded, and the group id must hold at least one character,
// because substr(1) drops the first one and throws on an empty string.
Params DDNAManager::GetCommonParams() {
  const LocalSaveLoad::LocalSaveData& save = *LocalSaveLoad::data;
  return {
      {"clientVersion", kAppVersion},
      {"dataVersion", Format("{}", save.saveVersion)},
      {"eventDateTime", LongDate(PlayFabData::serverTime)},
      {"groupID", PlayFabTitleConsumer::thisPlayerAbTestId->substr(1)},
      {"matchesPlayed", save.player.matchesPlayed},
      {"matchesPlayed_Solo", save.player.matchesPlayed_Solo},
      {"matchesPlayed_Online", save.player.matchesPlayed_Online},
      {"matchesPlayed_Party", save.player.matchesPlayed_Party},
      {"user_soft", save.softCurrency.ToString()},
      {"user_hard", Format("{}", PlayFabData::gems()->amount)},
  };
}

void DDNAManager::RecordEvent(std::string name, Params parameters) {
  // A debug build skips the common parameters, so its log line shows just what the event itself
  // supplied.
  if (!DataBase::isDebugBuild()) AddParams(GetCommonParams(), parameters);
  RecordRaw(std::move(name), std::move(parameters));
}

// The single point where plain events part ways: other builds send them to the client, a debug
// build writes them to the log. String values are logged bare, all others as JSON.
void DDNAManager::RecordRaw(std::string name, Params parameters) {
  if (!DataBase::isDebugBuild())
    return Client().Record(phone::Analytics::GameEvent{std::move(name), std::move(parameters)});
  std::string line = Format("Record event:<b>{}</b>", name);
  for (const auto& [key, value] : parameters)
    line += Format(", {}:<b>{}</b>", key, value.IsString() ? value.AsString() : value.Dump());
  Note(line);
}

void DDNAManager::Record(phone::Analytics::Transaction transaction, const phone::Product& product) {
  // The receipt is JSON within JSON: its "Payload" is a string that has to be parsed again to
  // reach the purchase data and its signature. Text that does not parse is replaced by an empty
  // Json at either level.
  const Json receipt = Json::Parse(product.receipt).value_or(Json());
  const Json payload = Json::Parse(receipt["Payload"].AsString()).value_or(Json());
  transaction.server = "GOOGLE";
  transaction.receipt = payload["json"].AsString();
  transaction.receiptSignature = payload["signature"].AsString();
  transaction.parameters.push_back({"UILocation", *transactionPage});
  // Unlike RecordEvent, this adds the common parameters in a debug build too, so the log below
  // shows the whole transaction. Only the sending at the end is left out there.
  AddParams(GetCommonParams(), transaction.parameters);

  Note(Format("Record transaction: {}, {}", transaction.name,
              phone::ToObject(transaction.Describe().parameters).Dump()));
  if (!DataBase::isDebugBuild()) Client().Record(transaction);
}

}  // namespace potluck
