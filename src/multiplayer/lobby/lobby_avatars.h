#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "match/game_mode.h"

namespace potluck {

class AvatarImageController;
class CosmeticDB;
class Image;
class PhotonCustomPlayer;
class SnapScroller;
class Text;

// The card of one seat of the room's lobby: it draws the name and look of the player linked to it.
class CurtainAvatar : public Component {
 public:
  Ref<PhotonCustomPlayer> thisPlayer;  // set by the holder
  Ref<Text> nameTxt;
  Ref<AvatarImageController> imageController;
  CosmeticDB* cosDB = nullptr;
  Ref<Object> hostIcon;

 private:
  void Update() override;
};

// Puts a card on each occupied seat, marks the host and, in an online room, fills the empty places with waiting
// chefs.
class LocalRoomAvatarsHolder : public Component {
 public:
  std::vector<Ref<CurtainAvatar>> characters;  // by seat
  std::vector<Ref<Object>> waitingCharacters;

  void UpdateThisHolder();
  void EnableWaitingCharacters();
  void LinkCharacterToPlayer(PhotonCustomPlayer& player);
  void SetHostIcon();
  void UnlinkCharacter(int playerID);
  void DisableAllCharacters();

 private:
  void Awake() override;
  void OnEnable() override { UpdateThisHolder(); }
  Routine UpdateAtEndOfFrame();
};

// Turns the loading of a match and the ways into and out of a room into hooks for the scene.
class LobbySceneEvents : public Component {
 public:
  // Set by the scene.
  Hook StartLoadingGameScene, StartUnloadingGameScene, OnForceQuit;
  std::map<GameMode, Hook> JoinedRoom, LeftRoom;

 private:
  void Awake() override;
  void OnJoinedRoom(GameMode mode);
  void OnLeftRoom(GameMode mode);
};

// Keeps the buildings and their levels on the same page.
class ScrollingLinkController : public Component {
 public:
  // Set by the scene.
  Ref<SnapScroller> BuildingSN, LevelSN;

  void BuildingPageChanged(int page);
  void LevelPageChanged(int page);

 private:
  void Awake() override;
  void Update() override;
  void OnJoinedRoom(GameMode mode);

  int _buildingPage = -1;
  int _levelPage = -1;
};

// The room's name, as the manager has it.
class LobbyRestaurantNameUI : public Component {
 public:
  Ref<Text> restaurantName;

 private:
  void Update() override;
};

// The level that an online room's host has chosen, for those who wait.
class SelectedLevelWaitingUI : public Component {
 public:
  Ref<Text> levelNameText;
  Ref<Image> levelIcon;

  void UpdateUI(const std::string& levelName, const Sprite& icon);
};

}  // namespace potluck
