// What the builders of the level select share.
#pragma once

#include "scenes/kit/pages.h"

namespace potluck::scenes {

// Nine star marks in their colours, over nine dim ones: showing the first n of `lit`'s children shows n stars.
struct StarRow {
  Node row;
  Node lit;
};
StarRow BuildStarRow(Node parent, std::string name, float size);

// The page of one cuisine: its tabs, and its levels or its unlock panel.
void BuildCuisinePage(Object& root);

}  // namespace potluck::scenes
