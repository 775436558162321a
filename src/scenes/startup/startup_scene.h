#pragma once

#include "engine/ui/node.h"

namespace potluck::scenes {

// The first scene: the splash and the loading bar, and every manager that outlives them.
void BuildStartUpScene(Node root);

}  // namespace potluck::scenes
