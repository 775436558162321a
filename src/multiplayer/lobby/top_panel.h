#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

class UI_PageBase;

// The ways out of the room lobby, and the countdown that removes an idle player from it.
class TopPanel : public Component {
 public:
  // Mode, level id, match id.
  using TopPanelAnalytic = StaticEvent<const std::string&, const std::string&, const std::string&>;

  static inline Instance<TopPanel> instance;

  static inline StaticEvent<> OnOnlineModeExitAttempt;
  static inline StaticEvent<> OnConfirmLevelSelect;
  static inline StaticEvent<> OnLoadBack;  // back in the menus, and the loading page has closed
  static inline TopPanelAnalytic OnReturnLobbyAnalytic;

  // Set by the scene.
  Ref<UI_PageBase> thisPage;
  Ref<UI_PageBase> levelSelectPage;

  void LeaveLobbyPage();  // asks first in a party or online room
  void ConfirmedLeaveLobby();
  void BackToOnlineMode();
  void ToLobbyPage();  // back from a match, staying in the room

  void StartAFK();
  void StopAFK();
};

}  // namespace potluck
