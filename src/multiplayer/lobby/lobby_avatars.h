#pragma once

#include <map>
#include <string>

#include "engine/core/core.h"
#include "match/game_mode.h"

namespace potluck {

class Image;
class SnapScroller;
class Text;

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
