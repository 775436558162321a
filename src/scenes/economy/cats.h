#pragma once

#include "engine/ui/node.h"

namespace potluck::scenes {

class MainScene;

// The three reward cats, sitting along the bottom of `counter`: two on the left and one on the right, with the middle
// 380 units left for the chef. They come with the counter top's feature lock.
void BuildCats(MainScene& scene, Node counter);

}  // namespace potluck::scenes
