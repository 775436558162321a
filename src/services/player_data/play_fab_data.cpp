// The server's clock, the order of the downloads after a login, and the account. The other topics have files of their
// own.
#include "services/player_data/play_fab_data.h"

#include <algorithm>
#include <cmath>

#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "services/login/authentication.h"
#include "services/save/local_save_load.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

constexpr int kSecondsBetweenTimeQueries = 10;

backend::Client& Backend() { return backend::Client::Get(); }

bool LogFailure(const backend::FunctionResult& result) {
  if (result.failure) Log::Error("{} -- {}", result.failure->error, result.failure->message);
  return result.failure.has_value();
}

}  // namespace

void PlayFabData::Awake() {
  // The device's clock stands in until the backend first answers. serverTime and tickedAt_ form a
  // pair: the one is the time that held when the real clock showed the other.
  serverTime = DateTime::UtcNow();
  tickedAt_ = Time::PreciseRealNow();
  if (instance) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();

  MultiplayerJoinRoomBase::OnRoomSearchSucceed.Add(this, &PlayFabData::MultiplayerJoinRoomBase_OnRoomSearchSucceeded);
  PlayFabAuthService::OnFacebookLoggedFailed.Add(this, &PlayFabData::CheckFacebookLinked);
  PlayFabAuthService::OnFacebookLoggedSucceed.Add(this, &PlayFabData::CheckFacebookLinked);
  LocalSaveLoad::OnSaveDataLoaded.Add(this, &PlayFabData::LocalSaveLoad_OnSaveDataLoaded);
  PlayFabTitleConsumer::OnAllTitleDataApplied.Add(this, &PlayFabData::WaitForTitleDataLoaded);
  StartRoutine(RunServerClock());
}

SoftCurrency* PlayFabData::tokens() { return DataBase::instance->coins; }
HardCurrency* PlayFabData::gems() { return DataBase::instance->gems; }

void PlayFabData::DebugLog(std::string_view message) const {
  if (debugMode) Utils::Log(message, this);
}

void PlayFabData::PlayFabError(const backend::Error& error) {
  Utils::Log(error.Report(), "PlayFabData");
  PlayFabDataError(error);
}

void PlayFabData::ExecuteCloudScript(std::string function, Json param, OnFunctionResult callback, bool playStream,
                                     Callback<> afterError) {
  // Without a login neither the callback nor afterError is called, so a caller must not wait for
  // one of them.
  if (!Backend().isSignedIn()) {
    return Log::Info("User is not logged in, do not call Execute Cloud Sctipt: {},{}", function, param.Dump());
  }
  const auto onError = [afterError](const backend::Error& error) {
    PlayFabError(error);
    afterError();
  };
  Backend().Send(backend::ExecuteFunction{std::move(function), std::move(param), playStream}, std::move(callback),
                 onError);
}

// ---- The clock ----

// The clock of the world, not of the game: it follows the device's real clock, so slow frames, a pause or a frame cut
// short to keep the game's pace never hold it back, and asks the backend again every ten seconds of real time.
Routine PlayFabData::RunServerClock() {
  // Starts ten seconds back, so that the first pass asks at once: even at a real time of 0, 0 -
  // (-10) reaches the limit.
  double askedAt = -kSecondsBetweenTimeQueries;
  while (true) {
    if (Time::PreciseRealNow() - askedAt >= kSecondsBetweenTimeQueries) {
      askedAt = Time::PreciseRealNow();
      QueryServerTime();
    }
    // Until its next whole second, by the real clock: a wait of time, not a step each frame, lets a still screen rest.
    co_await RealSeconds(static_cast<float>(std::max(tickedAt_ + 1 - Time::PreciseRealNow(), 0.0)));
    // Only whole seconds are added, and the rest is carried over. With tickedAt_ at 100 and a
    // wake-up at 103.25, floor(3.25) adds 3 and tickedAt_ becomes 103, so the next wait is 0.75
    // seconds. A wake-up slightly too early adds 0 and waits for the remainder.
    const double wholeSeconds = std::floor(Time::PreciseRealNow() - tickedAt_);
    serverTime = serverTime->AddSeconds(wholeSeconds);
    tickedAt_ += wholeSeconds;
  }
}

void PlayFabData::QueryServerTime() {
  // One query at a time; a turn skipped here comes round again after ten seconds.
  if (timeQueryPending_ || !Backend().isSignedIn()) return;
  timeQueryPending_ = true;
  const auto onAnswer = [this](const backend::TimeResult& time) {
    serverTime = DateTime::FromUnixMilliseconds(time.unixMilliseconds);
    // Moved together with serverTime, or the next tick would add seconds that the answer already
    // contains.
    tickedAt_ = Time::PreciseRealNow();
    timeQueryPending_ = false;
  };
  const auto onError = [this](const backend::Error& error) {
    Log::Error(error.Report());
    // Without this reset, one error would stop all later queries.
    timeQueryPending_ = false;
  };
  Backend().Send(backend::GetTime{}, {this, onAnswer}, {this, onError});
}

// ---- The downloads ----

void PlayFabData::LocalSaveLoad_OnSaveDataLoaded(bool newUser) {
  // Answers still on their way carry the old number, and Download drops them.
  ++login_;
  gotUserData = gotInfo = gotInventory = false;
  downloadStarted_ = titleDataApplied_ = mergePending_ = false;
  inventoryWanted_ = false;
  mergedFor_.clear();
  StartOutbox();
  // A new user's download starts at once; for others it waits until the title data is applied.
  if (newUser) GetUserData();
}

void PlayFabData::WaitForTitleDataLoaded() {
  titleDataApplied_ = true;
  // Already true for a new user, whose download may even be back; then only the merge is left to
  // do.
  if (!downloadStarted_) GetUserData();
  MergeWhenReady();
}

// Sends again at once after each error. What comes back after another login is ignored.
template <class Operation>
void PlayFabData::Download(Operation operation, const char* retryNote,
                           void (PlayFabData::*onAnswer)(const typename Operation::Answer&)) {
  // The number is copied when the request leaves, and compared with the member when the answer
  // comes. Sent under login 3 and answered under login 4, a result is thrown away, and an error is
  // reported but not retried.
  const auto answered = [=, this, login = login_](const typename Operation::Answer& answer) {
    if (login == login_) (this->*onAnswer)(answer);
  };
  const auto failed = [=, this, login = login_](const backend::Error& error) {
    DebugLog(retryNote);
    PlayFabError(error);
    if (login == login_) Download(operation, retryNote, onAnswer);
  };
  Backend().Send(operation, {this, answered}, {this, failed});
}

void PlayFabData::GetUserData() {
  downloadStarted_ = true;
  Download(backend::GetUserData{}, "Downloading User data failed, retry", &PlayFabData::UserDataCached);
}

void PlayFabData::UserDataCached(const backend::UserDataResult& result) {
  DebugLog("PlayFab Data Retrieved...");
  playFabStateCache->userDataResult = result;
  VersionDownloaded(result.version);
  // The download may come before or after the title data, so both sides raise their flag and then
  // call MergeWhenReady; the later one gets through.
  mergePending_ = true;
  MergeWhenReady();
}

// Levels, missions and experience can only be restored into a data model that has its tables.
void PlayFabData::MergeWhenReady() {
  if (!mergePending_ || !titleDataApplied_) return;
  // Lowered first, so that title data applied again does not merge the same download a second
  // time.
  mergePending_ = false;
  CheckUserDataValues(WithUnsentUploads(playFabStateCache->userDataResult));
  // Account info is asked for after the merge, and the inventory after the account info, so
  // progress climbs step by step.
  Download(backend::GetAccountInfo{PlayFabAuthService::PlayFabId}, "Downloading account info failed, retry",
           &PlayFabData::AccountInfoCached);
}

void PlayFabData::AccountInfoCached(const backend::AccountInfoResult& result) {
  DebugLog("Account info retrieved...");
  playFabStateCache->accountInfoResult = result;
  gotInfo = true;
  GetUserInventory();
}

int PlayFabData::DaysSinceCreated() {
  return (DateTime::LocalNow() - DateTime::FromUnixMilliseconds(playFabStateCache->accountInfoResult.created)).days();
}

// ---- The social account ----

void PlayFabData::CheckFacebookLinked() {
  fbLinked = false;
  const phone::Social& social = phone::Social::Get();
  if (!social.isLoggedIn()) {
    Log::Info("Check facebook linked, Facebook not logged in");
    return OnCheckFBLinkage(false, false);
  }
  Execute(backend::IsFacebookLinkedToMe{social.userId()}, {this, &PlayFabData::FacebookLinkage}, true);
}

void PlayFabData::FacebookLinkage(const backend::FunctionResult& result) {
  // Text that cannot be read gives a default result, so the listeners still get an answer.
  const auto check = FromJsonText<FacebookCheckResult>(result.text).value_or(FacebookCheckResult());
  fbLinked = check.linked;
  OnCheckFBLinkage(check.linked, check.isMine);
  Log::Info("{}:{}{}", check.linked, check.isMine, check.message);
}

void PlayFabData::UseFBAccount() {
  // Subscribes before the transfer begins, because AuthenticateFacebook raises the failure at
  // once, within the call, when nobody is logged in at the social network.
  PlayFabAuthService::OnFacebookAuthSucceed.Add(this, &PlayFabData::RestartAfterTransfer);
  PlayFabAuthService::OnFacebookAuthFailed.Add(this, &PlayFabData::RestartAfterTransfer);
  Authentication::instance->TransferToFacebook();
}

void PlayFabData::RestartAfterTransfer() {
  PlayFabAuthService::OnFacebookAuthSucceed.Remove(this);
  PlayFabAuthService::OnFacebookAuthFailed.Remove(this);
  // The transfer stored Facebook as the way to log in. Set back, the next start logs in by device,
  // which leads to the social user's account if the link succeeded and to the former one if not.
  PlayFabAuthService::SetAuthType(Authtypes::Silent);
  LocalSaveLoad::Reload();
}

// ---- Login days, as the backend counts them ----

void PlayFabData::CheckIn() {
  DebugLog("Checking-in with Server...");
  Execute(backend::CheckIn{}, {this, &PlayFabData::OnCheckInCallback});
}

void PlayFabData::OnCheckInCallback(const backend::FunctionResult& result) const {
  if (LogFailure(result)) return;
  DebugLog("Checked in successfully");
  using Daily = backend::CheckIn::Answer;
  // The names are bound by position, so their order must follow the fields of the answer.
  const auto [updateMarketBoard, rewardDailyLogin, loginStreakContinues, firstlogin] =
      FromJsonText<Daily>(result.text).value_or(Daily());
  if (updateMarketBoard) DebugLog("Updating market board ...");
  if (rewardDailyLogin) DebugLog("Achieved daily reward!");
  if (loginStreakContinues) DebugLog("Login Streak Continued");
}

void PlayFabData::LoadTracker() {
  DebugLog("Obtaining time until users next day...");
  Execute(backend::TimeUntilNextDay{}, {this, &PlayFabData::OnTrackerRecieved});
}

void PlayFabData::OnTrackerRecieved(const backend::FunctionResult& result) const {
  if (LogFailure(result)) return;
  DebugLog("Time until next day successfully retrieved");
  // Text that cannot be read leaves the stored streak as it is.
  if (const auto tracker = FromJsonText<PlayFabTrackerStruct>(result.text)) {
    LocalSaveLoad::data->player.tracker.loginStreak = tracker->LoginStreak;
  }
}

}  // namespace potluck
