#pragma once

namespace potluck::scenes {

class MainScene;

void BuildHome(MainScene& scene);      // "Home", at the bottom of the back stack, and its mail box
void BuildBalances(MainScene& scene);  // the strip over all menus, and the popup for a new level

}  // namespace potluck::scenes
