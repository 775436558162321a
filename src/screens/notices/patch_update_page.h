#pragma once

#include "engine/core/core.h"

namespace potluck {

// Tells the player, once, that the app has been updated. It sits on that page's object.
class PatchUpdatePage : public Component {
 public:
  static inline PerDevice<bool> show;  // the player's data comes from an older version

 private:
  void Awake() override;
};

}  // namespace potluck
