#pragma once

#include <vector>

#include "kitchen/avatars/character_slot.h"

namespace potluck {

// A solo customer, whose face and timer follow those of the order that they brought.
class CustomerSlot : public CharacterSlot {
 public:
  void ShowRecipeStateEmoji(int face);

  // Set by the solo controller.
  bool inUse = false;
  int customerNumber = 0;

  // Set by the scene.
  std::vector<Ref<Object>> emojis;  // numbered as a ticket's faces
  Ref<Image> timerFill;

 private:
  void OnEnable() override;
  void Update() override {}
};

}  // namespace potluck
