#pragma once

#include "economy/cosmetics/avatar_cosmetic_set.h"
#include "engine/core/object.h"

namespace potluck {

class AvatarImageController;

// The chef that a page shows for one seat of the room.
struct Avatar {
  Ref<Object> characterObj;
  Ref<AvatarImageController> imageController;
  AvatarCosmeticSet cosmeticSet;
};

}  // namespace potluck
