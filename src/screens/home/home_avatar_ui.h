#pragma once

#include "economy/cosmetics/avatar_cosmetic_set.h"
#include "engine/core/core.h"

namespace potluck {

class AvatarImageController;

// Keeps the chef on its object dressed in the saved outfit.
class HomeAvatarUI : public Component {
 public:
  void ApplyStart() { startApplying = true; }
  void DelayApply();
  void StoreOutLook();
  void ApplyHomeCharacter();

 private:
  void Awake() override;
  void Update() override;
  void OnSaveDataLoaded();

  bool startApplying = false;
  Ref<AvatarImageController> avatarImageController;
  AvatarCosmeticSet outLook;
};

}  // namespace potluck
