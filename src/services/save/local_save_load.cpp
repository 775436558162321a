/*
 * Loads, autosaves and resets the player's static record, while one component that survives scene
 * loads supplies the frame ticks, the routines and the scene's references. A login runs `Load`,
 * which blanks the record, puts the file over it, validates it and fills the design data from it.
 * Saving goes the other way: `PrepareRecord` gathers challenges and tools back into the record
 * before `SaveLocalFile` writes it. Both `Save` and `SaveLocally` do nothing until
 * `localDataLoaded` is set.
 */
#include "services/save/local_save_load.h"

#include <algorithm>

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/inventory_manager.h"
#include "economy/shop/bundle_manager.h"
#include "economy/tasks/challenge_db.h"
#include "engine/core/device.h"
#include "engine/core/preferences.h"
#include "engine/core/scenes.h"
#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/localization/localization.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "match/scene_numbers.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/login/authentication.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/theme_level_progression.h"
#include "services/startup/loading_scene_manager.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

constexpr float kReloadDelay = 0.5f;  // seconds
constexpr double kRefreshHours = 6;

LevelDesignData& DesignData() { return *DataBase::instance->levelDesignData; }

void StoreTools(LocalSaveLoad::Tools& saved) {
  saved = {};
  for (const ToolData* tool : DesignData().toolsList) {
    // An empty slot still stores a zero, because `RestoreTools` matches by position: skipping it
    // would shift the values of the tools after it.
    saved.levels.push_back(tool ? tool->upgradeLevel : 0);
    saved.timesUsed.push_back(tool ? tool->timesUsed : 0);
  }
}

// Over tools that have been reset. A save of an older version may know fewer of them.
void RestoreTools(const LocalSaveLoad::Tools& saved) {
  const std::vector<ToolData*>& tools = DesignData().toolsList;
  for (int i = 0; i < Count(tools); ++i) {
    ToolData* tool = tools[i];
    if (!tool) continue;
    // With three upgrade steps, a saved level of 7 becomes 2. A tool that is not upgradable keeps
    // the level its reset gave it.
    if (tool->upgradable)
      tool->upgradeLevel = std::clamp(ElementOrDefault(saved.levels, i), 0, Count(tool->upgradeConfig) - 1);
    tool->timesUsed = ElementOrDefault(saved.timesUsed, i);
  }
}

int* PartyCounter(LocalSaveLoad::TimesPlayedPlayerCount& party, int players) {
  const std::array counters{&party.twoPlayer, &party.threePlayer, &party.fourPlayer, &party.fivePlayer,
                            &party.sixPlayer};
  // Four players give index 2, `fourPlayer`. One player gives -1, which has no counter, so the
  // caller must check for null.
  return ElementOrDefault(counters, players - 2);
}

}  // namespace

void LocalSaveLoad::Awake() {
  // A second copy leaves before it subscribes; otherwise each match would be counted twice.
  if (staticSaveLoad) return object().Destroy();
  staticSaveLoad = this;
  object().SurviveSceneLoads();
  isLoaded = false;
  // These flags are static: one left true with no routine running would keep the end-of-frame
  // requests from starting another.
  saveAtFrameEnd = false;
  keepAtFrameEnd = false;
  autoSaveTimer = autoSaveCooldown;
  PlayFabAuthService::OnLoginSuccess.Add(this, PlayFabLoggedIn);
  LevelEvents::OnSecLeft.Add(this, LevelEvents_OnSecLeft);
  LevelEvents::OnGameStart.Add(this, LevelEvents_OnGameStart);
}

// ---- Saving ----

void LocalSaveLoad::Update() {
  // The countdown runs only while there is a `GM`. Without one, a change marked by `TrySave` waits
  // for another save or for the app to lose focus.
  if (staticSaveLoad != this || !GM::instance) return;
  *autoSaveTimer -= Time::Delta();
  if (autoSaveTimer > 0) return;
  // Restarts even when nothing has changed, so a change marked 3 seconds into the cooldown of 4 is
  // written about a second later.
  autoSaveTimer = autoSaveCooldown;
  if (saveChanged) Save();
}

void LocalSaveLoad::OnApplicationFocus(bool focused) {
  if (!focused && saveChanged) SaveOnLeaving();
}

void LocalSaveLoad::SaveOnLeaving() {
  if (!localDataLoaded || !DataBase::instance) return;
  data->player.meta_firstPlay = false;
  Save();
}

void LocalSaveLoad::Save(Callback<> onUploaded) {
  if (!localDataLoaded) return;  // the blank record must not replace the file
  Utils::Log("SaveGame", "LocalSaveLoad");
  // Skipped during a merge, when the progression in the design data has just been reset and would
  // overwrite what the file gave the record.
  if (!awaitingMerge) staticSaveLoad->themeLevelProgression->SaveThemeProgression();
  PrepareRecord();
  // Comes before the file is written, so that the upload's outbox entry is in that same file. When
  // this is skipped, `onUploaded` is dropped and never called.
  if (!awaitingMerge && PlayFabData::instance) PlayFabData::instance->SaveUserData(std::move(onUploaded));
  SaveLocalFile();
  autoSaveTimer = autoSaveCooldown;
  saveChanged = false;
}

void LocalSaveLoad::SaveAtEndOfFrame() {
  saveChanged = true;  // so that leaving before the frame ends saves it at once
  // `exchange` returns the old flag, so three requests in one frame start a single routine.
  if (!staticSaveLoad || std::exchange(*saveAtFrameEnd, true)) return;
  staticSaveLoad->StartRoutine(SaveWhenFrameEnds());
}

Routine LocalSaveLoad::SaveWhenFrameEnds() {
  co_await EndOfFrame();
  // Cleared before saving, so that a request made during `Save` starts a routine of its own.
  saveAtFrameEnd = false;
  Save();
}

void LocalSaveLoad::KeepAtEndOfFrame() {
  if (!staticSaveLoad || std::exchange(*keepAtFrameEnd, true)) return;
  staticSaveLoad->StartRoutine(KeepWhenFrameEnds());
}

Routine LocalSaveLoad::KeepWhenFrameEnds() {
  co_await EndOfFrame();
  // `SaveLocalFile` clears the flag, so a save made earlier in the frame turns this one into a
  // no-op.
  if (*keepAtFrameEnd) SaveLocally();
}

void LocalSaveLoad::SaveLocally() {
  if (!localDataLoaded) return;
  PrepareRecord();
  SaveLocalFile();
}

void LocalSaveLoad::PrepareRecord() {
  data->player.version = std::max(data->player.version, DataBase::GetAppVersionFloat());
  DataBase::instance->challengeDB->SaveChallenges();
  StoreTools(data->player.tools);
}

void LocalSaveLoad::SaveLocalFile() {
  keepAtFrameEnd = false;
  if (App::Files().Write(fileName, ToJsonText(*data))) return;
  Log::Error("Could not write {}", fileName);
  saveNotKept = true;
}

// ---- Loading ----

void LocalSaveLoad::PlayFabLoggedIn() {
  Load();
  // Set after `Load` returns: on a first login, listeners of `OnSaveDataLoaded` still see it
  // false.
  isLoaded = true;
}

void LocalSaveLoad::Load() {
  AwaitMerge();
  // Blank first, so that nothing of an earlier login's record remains when the file is missing or
  // cannot be decoded.
  InitNewData();
  staticSaveLoad->themeLevelProgression->Reset(false, false);

  const std::optional<std::string> text = App::Files().Read(fileName);
  const std::optional<LocalSaveData> saved = text ? FromJsonText<LocalSaveData>(*text) : std::nullopt;
  if (saved) data = *saved;
  // Must come before the steps below read the record: stored coins of -5, for example, reach the
  // currency as 0.
  data->ValidateLoaded();

  UpdateCoinAmount();
  RefreshOutfit();
  LoadTasksAndTools();
  if (const Ref<BundleManager>& manager = staticSaveLoad->bundleManager) {
    manager->UpdateActiveBundles();
  } else {
    Log::Error("Bundle Manager missing");
  }
  Tracker& tracker = data->player.tracker;
  // A login at 10:00 gives 16:00. A stored 0 gives a time in 1970, so the refresh is already due.
  tracker.timeUntilNextRefresh = DateTime::FromUnixSeconds(tracker.unixTimeSinceLogin).AddHours(kRefreshHours);

  // Must be set before `SaveLocally` below, which would otherwise return without writing the new
  // file.
  localDataLoaded = true;
  if (!saved) {
    Utils::Log(text ? "Local saveData corrupted, creating a new one"
                    : "Players local save file does not exist, creating new ...");
    SaveLocally();
  }
  // Only a missing file makes a new user. A damaged one also ends in a blank record, but passes
  // false.
  OnSaveDataLoaded(!text);
}

void LocalSaveLoad::RefreshOutfit() {
  AvatarCosmeticSet& outfit = data->currentOutLook;
  // One missing part replaces the whole outfit, including the parts that are still there.
  if (!outfit.hairVar || !outfit.skinVar || !outfit.bodyVar || !outfit.faceVar) return AssignStandardCosmeticSet();
  outfit = DataBase::instance->cosmeticsDB->RefreshedCosmeticSet(outfit);
}

// Tools and challenges are reset before they are filled, so that no state from an earlier load
// shows through where the record has nothing to restore.
void LocalSaveLoad::LoadTasksAndTools() {
  ResetTools();
  DataBase::instance->challengeDB->ResetChallenges();
  DataBase::instance->challengeDB->LoadChallenges();
  RestoreTools(data->player.tools);
}

void LocalSaveLoad::InitNewData() {
  data = LocalSaveData();
  Tools& tools = data->player.tools;
  tools.levels = tools.timesUsed = std::vector(DesignData().toolsList.size(), 0);
  AssignStandardCosmeticSet();
}

void LocalSaveLoad::ResetTools() {
  for (ToolData* tool : DesignData().toolsList) {
    if (tool) tool->ResetTool();
  }
}

void LocalSaveLoad::AssignStandardCosmeticSet() {
  data->currentOutLook = DataBase::instance->cosmeticsDB->StandardOutFit();
}

void LocalSaveLoad::UpdateCoinAmount() { DataBase::instance->coins->SetAmount(data->softCurrency.coins); }

std::string LocalSaveLoad::restaurantWithSuffix() {
  // A translation has to contain `{0}`, or the player's name does not appear.
  return Replace(Localization::Term("Game/Kitchen_Kitchen", "{0}'s Kitchen"), "{0}", data->player.playerName);
}

// ---- Match counters ----

void LocalSaveLoad::LevelEvents_OnGameStart() {
  // Counted as a match starts, so one left early counts too, and the first solo start already
  // makes `IsFTUECompleted` true.
  Tracker& tracker = data->player.tracker;
  switch (PhotonNetworkManager::CurrentMode()) {
    case GameMode::Solo: ++tracker.soloGamesCompleted; break;
    case GameMode::Online: ++tracker.onlineGamesCompleted; break;
    case GameMode::Party: ++tracker.partyGamesCompleted; break;
    case GameMode::Tutorial: break;
  }
}

void LocalSaveLoad::LevelEvents_OnSecLeft(int sec) {
  if (sec != 0 || !PhotonNetworkManager::instance) return;
  Tracker& tracker = data->player.tracker;
  const int players = Count(PhotonNetworkManager::instance->LobbyPlayers());
  if (PhotonNetworkManager::isSolo()) ++tracker.timesPlayedPlayerCountSolo.onePlayer;
  // Counts only if every online seat is still taken when the time runs out; a match that has lost
  // a player adds nothing.
  if (PhotonNetworkManager::isOnline() && players == PhotonNetworkManager::kOnlineSeats) {
    ++tracker.timesPlayedPlayerCountOnline.threePlayer;
  }
  int* party = PartyCounter(tracker.timesPlayedPlayerCountParty, players);
  if (PhotonNetworkManager::isParty() && party) ++*party;
}

// ---- Starting over ----

void LocalSaveLoad::StaticReload() {
  Authentication::loggedIn = false;
  PhotonNetworkManager::ForceDisconnectFromPhoton();
  staticSaveLoad->StartRoutine(ReloadWithDelay(kReloadDelay));
}

Routine LocalSaveLoad::ReloadWithDelay(float delay) {
  co_await Seconds(delay);
  Reload();
}

void LocalSaveLoad::Reload() {
  Authentication::loggedIn = false;
  Scenes::Load(kStartUpScene);
}

void LocalSaveLoad::Quit() {
  Authentication::loggedIn = false;
  App::Quit();
}

// Nothing local is erased until `ResetCloudData` calls back, so the file stays in place while the
// backend is being cleared.
void LocalSaveLoad::ResetAndReload() { PlayFabData::instance->ResetCloudData({this, &LocalSaveLoad::ResetLocalData}); }

void LocalSaveLoad::ResetLocalData() {
  App::Files().Delete(fileName);
  App::Files().Delete(PlayFabTitleConsumer::fileName);
  DeleteAllPlayerPrefs();

  // Taken out before `InitNewData` replaces the record, and put back after it; otherwise these
  // writes would never be sent.
  std::vector<OutboxEntry> unsent = std::move(data->outbox);  // the reset's own writes among them
  InitNewData();
  data->outbox = std::move(unsent);
  data->saveVersion = SaveVersion;
  data->player.tracker.unixTimeSinceLogin = static_cast<int>(PlayFabData::serverTime->unixSeconds());
  UpdateCoinAmount();
  ResetTools();
  InventoryManager::standardInventoryGranted = false;
  themeLevelProgression->Reset(false, true);
  DataBase::instance->challengeDB->ResetChallenges();

  // Has to precede `Save`, which skips the upload while a merge is awaited: `Quit` would then
  // never be called and the app would stay open.
  MergeFinished();  // here the blank record is meant to win
  Save(Quit);
}

// Preferences go key by key, not all at once: a new one that should end with a reset has to be
// added here.
void LocalSaveLoad::DeleteAllPlayerPrefs() {
  PlayFabAuthService::ClearRememberMe();
  Preferences::DeleteKey(LoadingSceneManager::kTutorialCompleteKey);
}

}  // namespace potluck
