/*
 * Declares one builder for each kind of match scene, called with the scene's root.
 */
#pragma once

#include "engine/ui/node.h"

namespace potluck::scenes {

void BuildNetworkMatchScene(Node root);
void BuildSoloMatchScene(Node root);
void BuildTutorialScene(Node root);

}  // namespace potluck::scenes
