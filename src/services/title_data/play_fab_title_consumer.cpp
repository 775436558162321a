// Fetching: the test group, the version gate and the promotions. Applying the tables has files of its own.
#include "services/title_data/play_fab_title_consumer.h"

#include <algorithm>

#include "economy/shop/shop_db.h"
#include "engine/core/device.h"
#include "engine/ui/system_alert.h"
#include "foundation/common/json_ex.h"
#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"
#include "foundation/localization/localization.h"
#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "services/login/play_fab_auth_service.h"
#include "services/save/global_save.h"

namespace potluck {
namespace {

using backend::FunctionResult;
using backend::TitleDataResult;

// The request type names the backend function in kName, and its fields, as JSON, become the
// argument.
template <class Function>
backend::ExecuteFunction CallOf(const Function& function) {
  return {Function::kName, ToJson(function)};
}

std::vector<std::string> SplitNames(const std::string& text) {
  // The check makes an empty text an empty list, whatever Split gives for one, so no nameless
  // entry can be picked from it.
  return text.empty() ? std::vector<std::string>() : Split(text, ',');
}

}  // namespace

void PlayFabTitleConsumer::Awake() {
  PlayFabAuthService::OnLoginSuccess.Add(this, &PlayFabTitleConsumer::PlayFabAuthService_OnLoginSuccess);
}

void PlayFabTitleConsumer::DebugLog(std::string_view message) const {
  if (debugMode) Utils::Log(message, this);
}

void PlayFabTitleConsumer::PlayFabError(const backend::Error& error) {
  Utils::Log(error.Report(), "PlayFabTitleConsumer");
  // A failed version or promotion request leaves its step unreceived, so the bar stops and
  // LoadingSceneManager's timeout offers a reload; nothing is retried here.
  PlayFabTitleError(error);
}

float PlayFabTitleConsumer::GetReceivedProgress() const {
  // Eleven equal steps, the first being the passed version check: with that alone the result is
  // 1/11, about 0.09. Kitchen cosmetics and login rewards have no flag, so they do not show in the
  // progress, though ApplyAllTitleData needs them as well.
  const bool steps[] = {!needUpdate,      gameModesReceived,    shopReceived,
                        missionsReceived, toolUpgradesRecieved, expLevelsRecieved,
                        tasksRecieved,    marketBoardRecieved,  avatarCosmeticsRecieved,
                        dailyCatReceived, adCatReceived};
  return static_cast<float>(std::ranges::count(steps, true)) / static_cast<float>(Count(steps));
}

void PlayFabTitleConsumer::PlayFabAuthService_OnLoginSuccess() {
  DebugLog("Logged in, reading the title data");
  GetThisPlayerSegmentIds();
  CheckAppVersion();
}

void PlayFabTitleConsumer::GetTitleDataKeyValue(std::vector<std::string> keys,
                                                Callback<const TitleDataResult&> received) {
  backend::Client& client = backend::Client::Get();
  // A debug build asks a backend function for the internal title data instead. Its answer is text,
  // so unwrap parses it, and an unreadable one reaches the callback as an empty result rather than
  // not at all.
  if (!DataBase::isDebugBuild()) return client.Send(backend::GetTitleData{std::move(keys)}, received, PlayFabError);
  const auto unwrap = [received](const FunctionResult& result) {
    received(FromJsonText<TitleDataResult>(result.text).value_or(TitleDataResult()));
  };
  client.Send(CallOf(backend::GetInternalTitleData{std::move(keys)}), unwrap, PlayFabError);
}

// ---- The test group ----

void PlayFabTitleConsumer::GetThisPlayerSegmentIds() {
  backend::Client::Get().Send(CallOf(backend::GetPlayerSegments{PlayFabAuthService::PlayFabId}),
                              {this, &PlayFabTitleConsumer::ThisPlayerSegmentIdsRecieved}, PlayFabError);
}

void PlayFabTitleConsumer::ThisPlayerSegmentIdsRecieved(const FunctionResult& result) const {
  const auto segments = FromJsonText<backend::SegmentsResult>(result.text).value_or(backend::SegmentsResult()).segments;
  // The first segment whose name starts with GameMode decides the group: the id A1 gives _A1. No
  // such segment, or an unreadable answer, gives UNKNOWN.
  const auto group =
      std::ranges::find_if(segments, [](const auto& segment) { return segment.name.starts_with("GameMode"); });
  thisPlayerAbTestId = group == segments.end() ? "UNKNOWN" : "_" + group->id;
  DebugLog("Test group: " + *thisPlayerAbTestId);
}

// ---- The version gate ----

void PlayFabTitleConsumer::CheckAppVersion() {
  GetTitleDataKeyValue({App_Version_Key}, {this, &PlayFabTitleConsumer::AppVersionReceived});
}

void PlayFabTitleConsumer::AppVersionReceived(const TitleDataResult& result) {
  const std::optional<float> published = ParseFloat(result.Value(App_Version_Key));
  // On a first login, returning here leaves needUpdate true, so the progress cannot reach 1, and
  // appVersionRecived false, so OnApplicationPause shows no alert.
  if (!published) return Log::Error("The title data has no usable {}", App_Version_Key);

  const float installed = DataBase::GetAppVersionFloat();
  Log::Info("Current version: {} , new version: {}", installed, *published);
  appVersionRecived = true;
  // Only an older app is stopped: 1.2 against a published 1.3 gets the alert, while 1.3 or 1.4
  // goes on to the tables.
  if (installed < *published) return ShowUpdateAlert();

  needUpdate = false;
  // Has to precede GetAllTitleData, which applies the tables before it returns; clearing later
  // could drop products that had just been set.
  ClearTitleDataInfo();
  GetAllTitleData();
}

void PlayFabTitleConsumer::ShowUpdateAlert() {
  // Resuming the app can ask for the alert while it is open; the exchange lets only the first call
  // through.
  if (std::exchange(alertIsOpen_, true)) return;
  ShowAlert({.title = Localization::Term("System/New_Version_Title", "New Version Available"),
             .message = Localization::Term("System/New_Version_Message", "A new app version is available"),
             .buttons = {{Localization::Term("System/Update_Now", "Update Now"),
                          {this, &PlayFabTitleConsumer::GoToStorePage}}},
             .cancelable = false});
}

void PlayFabTitleConsumer::GoToStorePage() {
  // Cleared so that OnApplicationPause can show the alert again when the player comes back with
  // the update still due.
  alertIsOpen_ = false;
  App::OpenUrl("market://details?id=" + googlePlayID);
}

void PlayFabTitleConsumer::OnApplicationPause(bool paused) {
  if (!paused && appVersionRecived && needUpdate) ShowUpdateAlert();
}

// ---- The tables, which come with the app ----

void PlayFabTitleConsumer::ClearTitleDataInfo() { shopDB->iapProducts = {}; }

// The order of the built-in texts.
void PlayFabTitleConsumer::GetAllTitleData() {
  // Position decides which text a key gets: GameModes reads jsonFiles[0], NpcNames jsonFiles[10]
  // and LoginRewards jsonFiles[14]. Moving a key here means moving its text there.
  LoadLocalJson({Game_Modes_Key(), Shop_Key(), Missions_Key(), Tool_Upgrades_Key(), Exp_Levels_Key(), Tasks_Key(),
                 Market_Board_Key(), Avatar_Cosmetics_Key(), Daily_Cat_Key(), Ad_Cat_Key(), NPC_Names_Key,
                 Restaurant_Key, Kitchen_Cosmetics_Key(), Starter_Names_Key, Login_Reward_Key});
}

// Answers at once, as the backend would: each key with the built-in text at its position.
void PlayFabTitleConsumer::LoadLocalJson(const std::vector<std::string>& keys) {
  DebugLog("Loading local json files....");
  const std::vector<TextAsset>& texts = DataBase::instance->jsonFiles;
  // Logged but not fatal: with 14 texts for 15 keys, the last key gets the text of a default
  // asset.
  if (texts.size() < keys.size())
    Log::Error("The registry has {} of the {} title data texts", texts.size(), keys.size());
  TitleDataResult result;
  for (int i = 0; i < Count(keys); ++i) result.data[keys[i]] = ElementOrDefault(texts, i).text();
  DataReceived(result);
}

void PlayFabTitleConsumer::DataReceived(const TitleDataResult& result) {
  DebugLog("title data JSON Receieved, applying...");
  LocalTitleData& local = *localTitleData;
  local.GameModesJSON = result.Value(Game_Modes_Key());
  local.ShopJSON = result.Value(Shop_Key());
  local.MissionsJSON = result.Value(Missions_Key());
  local.ToolUpgradesJSON = result.Value(Tool_Upgrades_Key());
  local.ExpLevelsJSON = result.Value(Exp_Levels_Key());
  local.TasksJSON = result.Value(Tasks_Key());
  local.MarketBoardJSON = result.Value(Market_Board_Key());
  local.AvatarCosmeticsJSON = result.Value(Avatar_Cosmetics_Key());
  local.DailyCatJSON = result.Value(Daily_Cat_Key());
  local.AdCatJSON = result.Value(Ad_Cat_Key());
  local.KitchenCosmeticsJSON = result.Value(Kitchen_Cosmetics_Key());
  local.LoginRewardJSON = result.Value(Login_Reward_Key);
  local.npcNames = SplitNames(result.Value(NPC_Names_Key));
  local.starterNames = SplitNames(result.Value(Starter_Names_Key));
  // The restaurant names come as a JSON array, unlike the two comma-separated lists above.
  local.restaurantNames = JsonEX::ArrayWrapper(result.Value(Restaurant_Key));
  ApplyAllTitleData();
}

void PlayFabTitleConsumer::ApplyAllTitleData() {
  // The chain stops at the first failure: if the shop table fails, missions and all later tables
  // are not applied and the event is not raised, while the game modes stay written.
  const bool applied = ApplyGameModesJSON() && ApplyShopJSON() && ApplyMissionsJSON() && ApplyToolUpgradesJSON() &&
                       ApplyExpLevelsJSON() && ApplyTasksJSON() && ApplyMarketBoardJSON() &&
                       ApplyAvatarCosmeticsJSON() && ApplyDailyCatJSON() && ApplyAdCatJSON() &&
                       ApplyKitchenCosmeticsJSON() && ApplyLoginRewardJSON();
  if (applied) OnAllTitleDataApplied();
}

// ---- The promotions ----

void PlayFabTitleConsumer::GetPromotionRefreshId() {
  GetTitleDataKeyValue({Last_Promotion_Refresh_Key, Promotion_Refresh_Key},
                       {this, &PlayFabTitleConsumer::PromotionRefreshIdReceived});
}

void PlayFabTitleConsumer::PromotionRefreshIdReceived(const TitleDataResult& result) {
  const std::optional<int64_t> lastRefresh = ParseInt64(result.Value(Last_Promotion_Refresh_Key));
  if (!lastRefresh) return Log::Error("The title data has no usable {}", Last_Promotion_Refresh_Key);
  // The stored time is in milliseconds. With 2 days and 12 hours configured, the next refresh
  // falls 60 hours after the last.
  shopDB->nextPromotionRefresh = DateTime::FromUnixMilliseconds(*lastRefresh)
                                     .AddDays(shopDB->daysUntilRefresh)
                                     .AddHours(shopDB->hoursUntilRefresh);

  const std::string refreshId = result.Value(Promotion_Refresh_Key);
  // The exchange stores the new id and returns the old one, so an unchanged id skips both the file
  // and the save.
  shopDB->refreshPromotions = std::exchange(GlobalSave::data->promotionRefreshId, refreshId) != refreshId;
  if (shopDB->refreshPromotions) {
    if (!App::Files().Write(fileName, ToJsonText(*localTitleData))) Log::Warning("Could not write {}", fileName);
    GlobalSave::Save();
  }
  // An unusable refresh time returns before this line, so it does not mark the shop as received.
  shopReceived = true;
}

}  // namespace potluck
