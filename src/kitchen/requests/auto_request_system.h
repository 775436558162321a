#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class Button;
class IngredientData;
class PlayerTable;
class SfxController;

// While enabled, asks the other players once a second for what the local table's orders lack.
class AutoRequestSystem : public Component {
 public:
  static constexpr float COOLDOWN_SECONDS = 1;

  // The ids of what to ask for, going back through the processing chain as far as the table's own tools reach.
  static std::vector<int> NeededIngredients(const PlayerTable& table, const std::vector<IngredientData*>& crate);

  void ToggleAutoRequest();

  // Set by the scene.
  Ref<Button> autoRequestToggleButton;
  Ref<Object> autoRequestEnabled, autoRequestDisabled;
  Ref<SfxController> confirmSound, cancelSound;

 private:
  void Start() override;
  void OnEnable() override { _time = 0; }
  void Update() override;

  void ShowMarks();
  void Request(const std::vector<int>& needed);

  float _time = 0;
  std::vector<int> _autoRequestedIdList;  // the player's own requests are never withdrawn
};

}  // namespace potluck
