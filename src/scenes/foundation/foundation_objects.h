#pragma once

#include "engine/core/object.h"
#include "engine/ui/node.h"

namespace potluck::scenes {

// For the start-up scene: the localization, the sound pool and the haptics switch, which all outlive it.
void BuildLastingFoundation(Object& parent);

// For the main scene: the object pools, the back stack and the music.
void BuildMainFoundation(Object& parent);

// Coins and gems that fly from the middle of the screen to their counters when they are gained, and a match's stars
// that fly to the level star when the lobby grants them. Build it last in the menus' top layer, so that it flies over
// the menus' pages and not over a match.
void BuildFlyingIcons(Node layer, Node coinIcon, Node gemIcon, Node starIcon);

}  // namespace potluck::scenes
