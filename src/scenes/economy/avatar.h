#pragma once

#include <string>

#include "economy/cosmetics/avatar_image_controller.h"
#include "engine/ui/node.h"

namespace potluck::scenes {

// A chef from the chest up, two thirds as wide as `height`, standing on the bottom of its parent. The node has an
// AvatarImageController, and wears the standard outfit until it is given another.
//   card.imageController = BuildAvatar(frame, "Chef", 330, AvatarImageController::Type::lobby);
Node BuildAvatar(Node parent, std::string name, float height, AvatarImageController::Type type);

}  // namespace potluck::scenes
