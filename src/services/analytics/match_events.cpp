// The analytics events of rooms and matches.
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_tutorial.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/connection/online_connectivity_button.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "multiplayer/players/photon_custom_player.h"
#include "screens/results/reward_screen.h"
#include "services/analytics/ddna_manager.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using Str = const std::string&;

// Counts at which the first game reports its finished orders: the fifth order sends an event, the
// sixth does not.
constexpr int kReportedOrderCounts[] = {1, 5, 10};

// True for modes played with others. The hosting events test it, so a solo or tutorial room does
// not show up as a hosted one.
bool IsShared(GameMode mode) { return mode == GameMode::Online || mode == GameMode::Party; }

// The match id comes before the map id. Both are plain strings, so swapping them compiles and just
// files the values under the wrong keys.
void RecordMatch(const char* name, std::string_view mode, Str matchID, Str mapID) {
  DDNAManager::RecordEvent(name, {{"gameMode", mode}, {"matchID", matchID}, {"mapID", mapID}});
}

void RoomLobbyPage_OnMatchStartAnalytic(GameMode mode, Str matchID, Str connection, Str mapID, Str difficulty) {
  // Coming back to a running match is not a new start, so it is left out like the tutorial. The
  // matchFinish handler has no such test, so finishes need not pair up with starts.
  if (mode == GameMode::Tutorial || MultiplayerJoinRoomBase::rejoin) return;
  DDNAManager::RecordEvent("matchStart", {{"matchID", mode == GameMode::Solo ? "Solo room" : matchID},
                                          {"connection", connection},
                                          {"gameMode", NameOf(mode)},
                                          {"mapID", DDNAManager::Or(mapID, "NONE")},
                                          {"difficulty", DDNAManager::Or(difficulty, "NONE")}});
}

// The total grows in any mode, but the tutorial has no counter of its own. One tutorial and two
// solo matches give a total of 3 and a solo count of 2.
void CountMatch(GameMode mode) {
  LocalSaveLoad::Player& player = LocalSaveLoad::data->player;
  ++player.matchesPlayed;
  if (mode == GameMode::Solo) ++player.matchesPlayed_Solo;
  if (mode == GameMode::Online) ++player.matchesPlayed_Online;
  if (mode == GameMode::Party) ++player.matchesPlayed_Party;
}

void Reward_OnRewardsCounted(const RewardsData& rewards, Str matchID, Str mapID, int score, int available, int shown,
                             int completed) {
  const GameMode mode = PhotonNetworkManager::CurrentMode();
  // Counts first, because the common parameters read these counters when the event is recorded: a
  // player's first finished match is then reported with matchesPlayed at 1. This handler therefore
  // changes the save as well as reporting.
  CountMatch(mode);
  DDNAManager::RecordEvent("matchFinish", {{"matchID", DDNAManager::Or(matchID, "Unknown")},
                                           {"gameMode", NameOf(mode)},
                                           {"mapID", mapID},
                                           {"score", score},
                                           {"rewards", rewards.ToString()},
                                           {"totalRecipeAvailable", available},
                                           {"totalRecipeShown", shown},
                                           {"totalRecipeCompleted", completed},
                                           {"receive_currency", "coins"},
                                           {"receive_quantity", rewards.GetTokens()}});
}

// The map id arrives before the match id here, the reverse of RecordMatch, so the two change
// places in the call.
void TopPanel_OnReturnLobby(Str mode, Str mapID, Str matchID) {
  // The instance is tested before its state is read, as there may be no match object in the lobby.
  // States earlier than LevelSelect are ignored.
  if (!DDNAManager::isFirstGame() || !GM::instance || GM::instance->lastState < GM::GameState::LevelSelect) return;
  RecordMatch("firstGameReturnLobby", mode, DDNAManager::Or(matchID, "None"), DDNAManager::Or(mapID, "None"));
}

}  // namespace

void DDNAManager::BindRoomEvents() {
  // An empty place means there is no button location to report, so the event is dropped.
  OnlineConnectivityButton::onInternetConnected.Add(this, [](Str place) {
    if (!place.empty()) RecordEvent("uiClick", {{"UILocation", place}});
  });
  PhotonNetworkManager::OnHostRoomAnalytic.Add(this, [](GameMode mode) {
    if (IsShared(mode)) RecordEvent("host_start");
  });
  PhotonCustomPlayer::OnHostLeftAnalytic.Add(this, [](GameMode mode, Str point, float time) {
    if (IsShared(mode))
      RecordEvent("host_cancel", {{"gameMode", NameOf(mode)}, {"cancelPoint", point}, {"timeToCancel", time}});
  });
  RoomLobbyPage::OnMatchStartAnalytic.Add(this, RoomLobbyPage_OnMatchStartAnalytic);
  PhotonCustomPlayer::OnReadyGameAnalytic.Add(this, [](Str matchID, Str mapID, GameMode mode) {
    RecordEvent("readyGame", {{"matchID", Or(matchID, "Unknown")}, {"mapID", mapID}, {"gameMode", NameOf(mode)}});
  });
  TopPanel::OnReturnLobbyAnalytic.Add(this, TopPanel_OnReturnLobby);
  GM::OnReturnLobbyAnalytic.Add(this, [](GameMode mode) {
    // The first game's name replaces the usual one, so a tally of "returnLobby" does not include
    // that game. Aborted games below follow the same pattern.
    RecordEvent(isFirstGame() ? "firstGameLoadingBack" : "returnLobby", {{"gameMode", NameOf(mode)}});
  });
}

void DDNAManager::BindMatchEvents() {
  // The mode comes as ready text and sits between the two ids, unlike in the handlers below, which
  // receive a GameMode and turn it into text with NameOf.
  LevelEvents::OnGamePrepAnalytic.Add(this, [](Str matchID, Str mode, Str mapID) {
    RecordMatch("finishLoadingGame", mode, Or(matchID, "None"), Or(mapID, "None"));
  });
  GameControllerBase::OnReadyUpAnalytic.Add(
      this, [](GameMode mode) { RecordEvent("readyUpMetagame", {{"gameMode", NameOf(mode)}}); });
  GameControllerBase::OnGameStartAnalytic.Add(
      this, [](GameMode mode, Str matchID, Str mapID) { RecordMatch("gameStart", NameOf(mode), matchID, mapID); });
  GameControllerBase::OnAbortGameAnalytic.Add(this, [](GameMode mode, Str matchID, Str mapID) {
    RecordMatch(isFirstGame() ? "firstGameAborted" : "abortGame", NameOf(mode), matchID, mapID);
  });
  LevelController::OnOrderDone.Add(this, [](int done) {
    if (isFirstGame() && Contains(kReportedOrderCounts, done))
      RecordEvent("firstGameOrderDone", {{"itemAmount", done}});
  });
  GameControllerTutorial::OnTriggerStep.Add(
      this, [](int step, Str note) { RecordEvent("tutorial", {{"stepText", note}, {"step", step}}); });
  // The second argument is left unnamed because only the order's number is reported.
  GameControllerTutorial::OnRecipeCompleted.Add(
      this, [](int order, Str) { RecordEvent("tutorialRecipeCompleted", {{"step", order}}); });
  RewardScreen::OnRewardsCountedAnalytic.Add(this, Reward_OnRewardsCounted);
}

}  // namespace potluck
