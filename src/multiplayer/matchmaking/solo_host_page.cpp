#include "multiplayer/matchmaking/solo_host_page.h"

#include "match/gm.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "online/rooms/client.h"
#include "screens/levels/level_select_page.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;

constexpr float kSettleTime = 0.5f;  // seconds in the offline room before the lobby opens
constexpr float kThemeDelay = 1.5f;  // seconds, for the lobby's buildings to be there

}  // namespace

// The mode comes first, so that the hosting is announced as a solo one.
void SoloHostPage::StartHosting() {
  Manager::SetCurrentMode(GameMode::Solo);
  MultiplayerJoinRoomBase::StartHosting();
  if (selectPage) selectPage->SelectTheme();
  StartRoutine(TurnToLastTheme());
}

Routine SoloHostPage::TurnToLastTheme() {
  co_await Seconds(kThemeDelay);
  if (GM::instance && GM::instance->roomLobby) GM::instance->roomLobby->JumpToLastTheme();
}

Routine SoloHostPage::DelayStartMatchMaking(MatchMakingType) {
  Trace("Start solo hosting...");
  Manager::ForceDisconnectFromPhoton();
  Manager::SetCurrentMode(GameMode::Solo);
  rooms::Client::Get().SetOfflineMode(true);
  const std::string name = Manager::myRoomName();
  if (manager()) manager()->SetRoomName(name);
  rooms::Client::Get().Create(name);
  if (GM::instance) GM::instance->ChangeGameState(GM::GameState::Offline);
  co_await Seconds(kSettleTime);
  RoomHostSucceed();
}

void SoloHostPage::CancelMatchMaking(MatchMakingType type) {
  if (Manager::CurrentMode() == GameMode::Solo) MultiplayerJoinRoomBase::CancelMatchMaking(type);
}

}  // namespace potluck
