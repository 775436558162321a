#pragma once

#include "engine/ui/node.h"

namespace potluck::scenes {

class MainScene;

// Each page component is on an object of the name given.
void BuildWardrobe(MainScene& scene);      // "Wardrobe"
void BuildTasks(MainScene& scene);         // "Tasks", and the popup for a collected step
void BuildLoginRewards(MainScene& scene);  // "LoginRewards"
void BuildBoosters(MainScene& scene);      // "Boosters"

// The room's three boosters in a row, 150 high, for the level confirmation panel. A tap opens the booster page.
Node BuildRoomBoosters(MainScene& scene, Node parent);

}  // namespace potluck::scenes
