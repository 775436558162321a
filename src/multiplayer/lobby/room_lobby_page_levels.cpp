// The room's level: its choice and cancel, the online countdown, the AI chefs that join an online room, and the
// building browser.
#include <cmath>

#include "engine/ui/snap_scroller.h"
#include "engine/ui/text.h"
#include "foundation/data/building_data.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "match/gm.h"
#include "multiplayer/lobby/lobby_avatars.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/scene_view.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;
using Self = RoomLobbyPage;

constexpr float kOnlineReadyDelay = 2;  // after the last join
// Counts on the receiving client from the level's arrival. A join takes longer: 2 s on the master
// before the call goes out, then another 2 s where it arrives, about 4 s plus the trip.
constexpr float kOnlineReadyDelayOnSelect = 0.5f;
constexpr float kBotJoinSeconds = 20;        // from the arrival of the level
constexpr float kBotLevelRetrySeconds = 10;  // while the room names no level
constexpr int kStarsPerLevel = 9;

// Needs a live manager, as the instance is dereferenced without a test.
NM& Manager() { return *NM::instance; }
bool IsEditor() { return GM::instance && GM::instance->Editor; }

// Both ids are used as list indexes. The result is null for missing design data, an index out of
// range or an empty theme slot; otherwise it points into the theme's own list and is not a copy.
LevelData* LevelAt(int themeID, int levelID) {
  const LevelDesignData* design = GM::levelDesignData();
  if (!design || !InRange(design->themesList, themeID) || !design->themesList[themeID]) return nullptr;
  ThemeData& theme = *design->themesList[themeID];
  return InRange(theme.levelDatas, levelID) ? &theme.levelDatas[levelID] : nullptr;
}

// Null for a cuisine without themes, and the front entry may itself be null, so callers test the
// result.
ThemeData* FirstTheme(const CuisineData& cuisine) {
  return cuisine.themeDatas.empty() ? nullptr : cuisine.themeDatas.front();
}

// A choice stands in for the one before, and every player withdraws its offers of boosters when it comes: a later
// joiner is sent only what follows the last choice, so that the room's replay does not grow with every match.
void ForgetTheLastChoice() {
  rooms::Client::Get().ForgetBufferedCalls(SceneView::RoomLobby);
  rooms::Client::Get().ForgetBufferedCalls(SceneView::Boosters);
}

}  // namespace

// ---- The choice ----

void RoomLobbyPage::SelectLevel(int themeID, int levelID) {
  // The new routine waits for the end of the frame before it reads levelPending_, so it finds the
  // flag set below and waits for the level to return.
  RestartBotJoin();
  Log::Info("RoomLObbyPage Theme ID: {} Level ID: {}", themeID, levelID);
  levelPending_ = true;
  // Must come before the send: clearing afterwards would also drop the choice just buffered for
  // later joiners.
  ForgetTheLastChoice();
  RPC<&Self::RPCLevelSelected>(rooms::To::AllBufferedViaServer, themeID, levelID);
}

// Sends the same call as the two-argument form, but leaves a running bot join and levelPending_ as
// they are.
void RoomLobbyPage::SelectLevel(int themeID, int levelID, bool) {
  Log::Info("Selected Theme ID: {} Level ID: {}", themeID, levelID);
  ForgetTheLastChoice();
  RPC<&Self::RPCLevelSelected>(rooms::To::AllBufferedViaServer, themeID, levelID);
}

// The call carries ids rather than the level itself, so a level without a link to its theme cannot
// be sent and is ignored.
void RoomLobbyPage::LevelSlot_OnHostSelectedLevel(LevelData& level) {
  if (level.themeData) SelectLevel(level.themeData->id, level.id);
}

// Runs on the chooser as well, since the call comes back through the server, and on a later joiner
// when the buffered call is replayed. Ids that name no level here change nothing but the log.
void RoomLobbyPage::RPCLevelSelected(int themeID, int levelID) {
  LevelData* level = LevelAt(themeID, levelID);
  if (!level) return Log::Warning("No level {} in theme {}", levelID, themeID);
  if (GM::instance) GM::instance->selectedLevel = level;
  if (level->themeData) TurnToKitchenOf(*level->themeData);
  if (NM::isOnline()) {
    RPCOnlineLevelReadySelectLevel();
    UpdateOnlineSelectedLevelInfo(*level);
  }
  // Raised wherever the call arrives, on guests too, despite the name.
  OnHostSelectedLevel(*level);
  Manager().BotLobbyReady();
  RefreshEventButton();
  // Releases the wait in BotJoin, whose 20 s start from here.
  levelPending_ = false;
  levelArrived_ = true;
  // True only if the level arrives while this client is still in LevelEnding; one that arrives in
  // the lobby sets it back to false.
  nextLevelChosen_ = GM::IsState(GM::GameState::LevelEnding);
  Trace("Rpc Level selected {} , {}", themeID, levelID);
}

// Ready marks are withdrawn directly from here, while the countdown and nextLevelChosen_ are reset
// in RPCCancelSelectLevel once the call is back from the server.
void RoomLobbyPage::HostCancelSelectLevel() {
  RPC<&Self::RPCCancelSelectLevel>(rooms::To::AllViaServer);
  AllPlayerUndoLobbyReady();
}

void RoomLobbyPage::AllPlayerUndoLobbyReady() {
  for (PhotonCustomPlayer* player : Manager().lobbySlots) {
    if (player) player->UndoLobbyReady();
  }
}

void RoomLobbyPage::RPCCancelSelectLevel() {
  // Only a sender who was master can cancel the room's level.
  if (!sender().wasMaster) return;
  nextLevelChosen_ = false;
  // Without this, a countdown already running would still announce the cancelled level as ready.
  StopOnlineLevelReady();
  RefreshEventButton();
  OnHostCancelSelectedLevel();
}

// For a guest or a fake host, cancelling means leaving the lobby; a real master stays and
// withdraws the level for the room.
void RoomLobbyPage::CancelConfirmLevel() {
  if (!NM::isMaster() || NM::fakeHostMode()) {
    if (TopPanel* panel = TopPanel::instance) panel->ConfirmedLeaveLobby();
    return;
  }
  HostCancelSelectLevel();
}

void RoomLobbyPage::CheckFTUECompleted() {
  // Indexes start at 0, so this is the second theme's first level.
  if (!LocalSaveLoad::IsFTUECompleted()) SelectLevel(1, 0);
}

// ---- The online countdown ----

void RoomLobbyPage::OnlineLobbyPage_OnPlayerJoined(PhotonCustomPlayer&, int, int) {
  if (isLeaving() || !NM::isMaster()) return;
  if (NM::isOnline()) RefreshBotCount();
  // Started in any mode; outside online rooms the call has no effect, because
  // OnlineLevelCanBeReady refuses it on arrival.
  timer_onlineReady.Start(*this, SendOnlineLevelReady());
}

Routine RoomLobbyPage::SendOnlineLevelReady() {
  co_await Seconds(kOnlineReadyDelay);
  RPC<&Self::RPCOnlineLevelReady>(rooms::To::AllViaServer);
}

namespace {

// Needs a named level, an online room and at least three lobby players: two fail, three pass. The
// editor lifts only the player count.
bool OnlineLevelCanBeReady() {
  const std::string& name = Manager().levelName;
  return !name.empty() && name != Manager().emptyRoomText && NM::isOnline() &&
         (IsEditor() || Count(Manager().LobbyPlayers()) > 2);
}

}  // namespace

// The receiving client tests its own view of the room before it starts its wait.
void RoomLobbyPage::RPCOnlineLevelReady() {
  if (!sender().wasMaster) return;
  Trace("Online level ready");
  if (OnlineLevelCanBeReady()) timer_delayOnlineReady.Start(*this, DelayRPCOnlineLevelReady(kOnlineReadyDelay));
}

// Called directly by RPCLevelSelected rather than sent, so there is no sender to test. It shares
// its clock with the join path, so StopOnlineLevelReady ends either wait.
void RoomLobbyPage::RPCOnlineLevelReadySelectLevel() {
  Trace("Online level ready");
  if (OnlineLevelCanBeReady()) {
    timer_delayOnlineReady.Start(*this, DelayRPCOnlineLevelReady(kOnlineReadyDelayOnSelect));
  }
}

Routine RoomLobbyPage::DelayRPCOnlineLevelReady(float delay) {
  Trace("Delay RPC online level ready 2 secs");
  co_await Seconds(delay);
  Trace("Delay RPC online level ready");
  OnGuestLevelReady();
  // The event above goes to host and guest alike; from here they part, and a fake host takes the
  // guest's side although it is master.
  if (!NM::isMaster() || NM::fakeHostMode()) {
    OnlineEnoughPlayersEventGuest();
    OpenLevelSelection();
  } else {
    OnlineEnoughPlayersEventHost();
  }
}

void RoomLobbyPage::StopOnlineLevelReady() {
  timer_onlineReady.Stop();
  timer_delayOnlineReady.Stop();
}

void RoomLobbyPage::UpdateOnlineSelectedLevelInfo(LevelData& level) {
  OnlineHostSelectedLevel();
  if (onlineSelectedLevel) onlineSelectedLevel->UpdateUI(level.locName(), level.levelIcon);
}

// ---- AI chefs for an online room ----

void RoomLobbyPage::RestartBotJoin() {
  // Stopping first keeps a single routine running. A room without the kBotJoin property counts as
  // having it off.
  StopBotJoin();
  if (NM::GetPropertyBool(RoomKeys::kBotJoin, false)) timer_botJoin = StartRoutine(BotJoin());
}

void RoomLobbyPage::StopBotJoin() {
  timer_botJoin.Stop();
  NM::OnLeftRoomEvent.Remove(this, &Self::PhotonNetworkManager_OnLeftRoomEvent);
}

// The 20 s until a chef count from the moment the chosen level is back from the server, not from the choice.
Routine RoomLobbyPage::BotJoin() {
  Trace("Start auto joining");
  // Removed before it is added, so that the handler is registered once.
  NM::OnLeftRoomEvent.Remove(this, &Self::PhotonNetworkManager_OnLeftRoomEvent);
  NM::OnLeftRoomEvent.Add(this, &Self::PhotonNetworkManager_OnLeftRoomEvent);
  while (NM::isMaster() && NM::isOnline()) {
    co_await EndOfFrame();
    // Outside the lobby the routine only polls from frame to frame, and starts no new 20 s wait.
    if (!GM::IsState(GM::GameState::Lobby)) {
      co_await NextFrame();
      continue;
    }
    if (levelPending_) {
      co_await Until([this] { return !levelPending_; });
      // Goes round again instead of falling through, since the master, the mode or the game state
      // may have changed during the wait.
      continue;
    }
    if (levelArrived_ || Manager().RoomLevelSelected()) {
      co_await Seconds(kBotJoinSeconds);
      // Twenty seconds is long enough to lose the master role or the room, so both are tested
      // again before a chef is added. With nothing changed, chefs are asked for at about 20, 40
      // and 60 s after the level's arrival.
      if (!NM::isMaster() || !NM::isOnline()) break;
      Manager().AddBot();
      RefreshBotCount();
      continue;
    }
    // With no level in the room, the one named in its properties is chosen after 10 s; an id that
    // is not found is logged and tried again 10 s later.
    co_await Seconds(kBotLevelRetrySeconds);
    const std::string id = NM::GetPropertyString(RoomKeys::kLevel, "");
    if (const LevelData* level = DataBase::FindLevel(id); level && level->themeData) {
      SelectLevel(level->themeData->id, level->id);  // which starts this routine again
      co_return;
    }
    Log::Error("[RoomLobbyPage] Level id not found: {}", id);
  }
}

void RoomLobbyPage::PhotonNetworkManager_OnLeftRoomEvent(GameMode mode) {
  if (mode == GameMode::Online) StopBotJoin();
}

void RoomLobbyPage::GM_OnQuitGame() {
  ClearMatchStart();
  if (GM::IsState(GM::GameState::Lobby) && NM::fakeHostMode()) RestartBotJoin();
  CheckDiscoveredTheme();
}

// ---- The building browser ----

CuisineData* RoomLobbyPage::GetCurrentCuisine() const {
  const LevelDesignData* design = GM::levelDesignData();
  if (_currentCuisineIndex < 0 || !design) return nullptr;
  // The index is -1 until the first page change. With the playground hidden, pages lag the list by
  // one: page 0 shows cuisinesList[1].
  const int index = _currentCuisineIndex + (GM::instance && GM::instance->hidePlayground ? 1 : 0);
  return ElementOrDefault(design->cuisinesList, index);
}

void RoomLobbyPage::BuildingSN_OnPageChanged(int page) {
  _currentCuisineIndex = page;
  const CuisineData* cuisine = GetCurrentCuisine();
  if (!cuisine) return;
  RefreshEventButton();
  const ThemeData* first = FirstTheme(*cuisine);
  // The first theme's lock stands for the whole kitchen, and a locked kitchen shows no characters.
  const bool locked = first && first->locked;
  if (unlockButton) unlockButton->SetActive(locked);
  locked ? HideAllLobbyCharacters() : TurnOnAllLobbyCharacters();
}

void RoomLobbyPage::RefreshEventButton() {
  const CuisineData* cuisine = GetCurrentCuisine();
  const LevelDesignData* design = GM::levelDesignData();
  if (eventSelectButtons.empty() || !cuisine || !design || design->cuisinesList.empty()) return;
  // The event cuisine is known by its place at the end of the list. Its button hides while that
  // cuisine is on show or its first theme is inactive.
  const CuisineData* eventCuisine = design->cuisinesList.back();
  const ThemeData* eventTheme = eventCuisine ? FirstTheme(*eventCuisine) : nullptr;
  const bool show = eventTheme && eventTheme->active && FirstTheme(*cuisine) != eventTheme;
  if (eventSelectButtons[0]) eventSelectButtons[0]->SetActive(show);
}

void RoomLobbyPage::UpdateProgressionInfo() {
  const CuisineData* cuisine = GetCurrentCuisine();
  if (!cuisine) return;
  if (themeInformationName) themeInformationName->text = cuisine->objName();
  if (ThemeData* first = FirstTheme(*cuisine)) {
    // The star progress is worked out for the number of people in the room.
    first->UpdateThemeStarProgression(Count(rooms::Client::Get().participants()));
  }
}

void RoomLobbyPage::ShowThemeInformation() {
  const CuisineData* cuisine = GetCurrentCuisine();
  if (!cuisine) return;
  // The name label tells which cuisine was last updated, so the progress is refreshed only when
  // another one is on show.
  if (themeInformationName && themeInformationName->text != cuisine->objName()) UpdateProgressionInfo();
  const ThemeData* first = FirstTheme(*cuisine);
  if (!themeInformationStarCount || !first) return;
  int levels = 0;
  for (const ThemeData* theme : cuisine->themeDatas) {
    if (theme) levels += Count(theme->levelDatas);
  }
  // With 10 levels the full score is 90, so 30 stars give 33%. Rounding down keeps 89 stars at
  // 98%, and 100% waits for the full score. No levels gives 0 instead of a division by zero.
  const int percent =
      levels == 0 ? 0 : static_cast<int>(std::floor(first->starProgression * 100.0 / (kStarsPerLevel * levels)));
  themeInformationStarCount->text = Format("{}%", percent);
}

void RoomLobbyPage::OnThemeUnlocked(ThemeData&) {
  if (unlockButton) unlockButton->SetActive(false);
  RefreshAll();
}

// The lobby's card names the kitchen on show, so the kitchen on show is that of the room's level once there is one.
void RoomLobbyPage::TurnToKitchenOf(const ThemeData& theme) {
  const LevelDesignData* design = GM::levelDesignData();
  if (!design || !buildingScrollSnap) return;
  const auto holds = [&theme](const BuildingData* building) {
    // Compares addresses, so the theme must be the design data's own object and not a copy.
    return building && std::ranges::find(building->themedatas, &theme) != building->themedatas.end();
  };
  const auto found = std::ranges::find_if(design->buildingList, holds);
  if (found == design->buildingList.end()) return;
  // Pages start at the second building: buildingList[3] is page 2.
  buildingScrollSnap->ChangePage(static_cast<int>(found - design->buildingList.begin()) - 1);
  UpdateProgressionInfo();
}

// A level chosen before the turn comes (a newcomer's first, from the hint) stays on show.
void RoomLobbyPage::JumpToLastTheme() {
  // A selectedLevel alone is not enough: levelArrived_ tells that a level has come in since this
  // room was entered.
  if (const LevelData* chosen = GM::instance ? GM::instance->selectedLevel : nullptr;
      levelArrived_ && chosen && chosen->themeData) {
    return TurnToKitchenOf(*chosen->themeData);
  }
  const LevelDesignData* design = GM::levelDesignData();
  // Entry 1 of both lists is the fallback below, so each needs at least two entries.
  if (!design || design->buildingList.size() < 2 || design->themesList.size() < 2) return;
  BuildingData* building = design->buildingList[1];
  ThemeData* theme = design->themesList[1];
  BuildingData* candidateBuilding = nullptr;
  ThemeData* candidate = nullptr;
  // The search never stops early, so the last match wins. A locked menu whose first level can be
  // unlocked beats an unlocked one: for A unlocked, B unlockable and C unlocked the result is B,
  // and without B it is C.
  for (int b = 1; b < Count(design->buildingList); ++b) {
    BuildingData* each = design->buildingList[b];
    if (!each || !each->active) continue;
    for (ThemeData* menu : each->themedatas) {
      if (!menu || !menu->active) continue;
      if (menu->locked) {
        // The empty test must come first, as front() needs an element.
        if (!menu->levelDatas.empty() && menu->levelDatas.front().CanUnlockLevel()) {
          candidate = menu;
          candidateBuilding = each;
        }
      } else {
        theme = menu;
        building = each;
      }
    }
  }
  if (candidate) {
    theme = candidate;
    building = candidateBuilding;
  }
  if (!theme || !building) return;
  if (buildingScrollSnap) buildingScrollSnap->ChangePage(IndexOf(design->buildingList, building) - 1);
  OpenThemeInBuilder(*theme);
  Log::Info("Find last theme: {} scroll to building: {}", theme->objName(), building->objName());
}

}  // namespace potluck
