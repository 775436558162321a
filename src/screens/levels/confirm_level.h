#pragma once

#include <optional>

#include "engine/core/core.h"

namespace potluck {

class Image;
class LevelData;
class Text;
class UI_PageBase;

// The chosen level, shown to everybody in the room: its picture and names, its best stars for the people present, a
// mark for each of them, and the host's play and cancel or a guest's ready.
class ConfirmLevel : public Component {
 public:
  // Set by the scene.
  Ref<Object> afkBar;
  Ref<UI_PageBase> tapPlayMetaPage;
  Ref<Image> _levelIcon;
  Ref<Text> _levelName, _levelTitleName, _readyCount;
  Ref<Object> _newLevelRibbonText, _levelStarsParent, _playerCountParent;
  Ref<Object> _enoughPlayers, _notEnoughPlayers;
  Ref<Object> _play, _ready, _doneReady, _exitButton;

  LevelData* level() const { return _level; }

  void HostSelectedLevel();
  void GuestSelectedLevel();
  void HostCancelSelectedLevel();
  void ReadyMe();

  void UpdateLevelConfirmUI();
  void TurnOnPlayerCountSprites(int playerCount);
  void TurnOnStars();
  void CheckTutorial();

  // Whether the room has the people its mode needs to start; null when the mode does not count them.
  static std::optional<bool> EnoughPlayers(int lobbyPlayers);

 private:
  void OnEnable() override;
  void Update() override;

  LevelData* _level = nullptr;
};

}  // namespace potluck
