#include "multiplayer/lobby/lobby_avatars.h"

#include "engine/ui/image.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/text.h"
#include "match/controllers/game_controller_network.h"
#include "match/gm.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {

using NM = PhotonNetworkManager;

// ---- LobbySceneEvents ----

void LobbySceneEvents::Awake() {
  GM::OnStartLoadingGameScene.Add(this, [this] { StartLoadingGameScene(); });
  GM::OnStartUnloadingGameScene.Add(this, [this] { StartUnloadingGameScene(); });
  LoadingCanvas::GameLoadAborted.Add(this, [this] { StartUnloadingGameScene(); });
  GameControllerNetwork::OnForceQuit.Add(this, [this] { OnForceQuit(); });
  NM::OnJoinedRoomEvent.Add(this, &LobbySceneEvents::OnJoinedRoom);
  NM::OnLeftRoomEvent.Add(this, &LobbySceneEvents::OnLeftRoom);
}

void LobbySceneEvents::OnJoinedRoom(GameMode mode) {
  if (const auto hook = JoinedRoom.find(mode); hook != JoinedRoom.end()) hook->second();
}

void LobbySceneEvents::OnLeftRoom(GameMode mode) {
  if (const auto hook = LeftRoom.find(mode); hook != LeftRoom.end()) hook->second();
}

// ---- ScrollingLinkController ----

void ScrollingLinkController::Awake() {
  if (BuildingSN) BuildingSN->onPageChanged.Add(this, &ScrollingLinkController::BuildingPageChanged);
  if (LevelSN) LevelSN->onPageChanged.Add(this, &ScrollingLinkController::LevelPageChanged);
  NM::OnJoinedRoomEvent.Add(this, &ScrollingLinkController::OnJoinedRoom);
}

void ScrollingLinkController::BuildingPageChanged(int page) {
  _buildingPage = page;
  if (page != _levelPage && LevelSN) LevelSN->ChangePage(page);
}

void ScrollingLinkController::LevelPageChanged(int page) {
  _levelPage = page;
  if (page != _buildingPage && BuildingSN) BuildingSN->ChangePage(page);
}

void ScrollingLinkController::Update() {
  if (_levelPage < 0 && _buildingPage >= 0 && LevelSN) LevelSN->ChangePage(_buildingPage);
}

void ScrollingLinkController::OnJoinedRoom(GameMode) {
  Log::Info("ResetRoomLobbyPage");
  if (!NM::isSolo() && BuildingSN) BuildingSN->JumpToPage(0);
}

// ---- The names ----

void LobbyRestaurantNameUI::Update() {
  if (restaurantName && NM::instance && restaurantName->text != NM::instance->RoomName()) {
    restaurantName->SetPlainText(NM::instance->RoomName());
  }
}

void SelectedLevelWaitingUI::UpdateUI(const std::string& levelName, const Sprite& icon) {
  if (levelNameText) levelNameText->text = levelName;
  if (levelIcon) levelIcon->sprite = icon;
}

}  // namespace potluck
