#pragma once

#include "engine/core/core.h"

namespace potluck {

class UI_PageBase;

// Holds the popups that say why a room cannot be joined, for the multiplayer manager to open.
class RoomHandlingCanvas : public Component {
 public:
  // Set by the scene.
  Ref<UI_PageBase> gameInProgress, roomIsClosed, roomIsFull, roomError, roomDoesNotExist;

 private:
  void Awake() override;
};

}  // namespace potluck
