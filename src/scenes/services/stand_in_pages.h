#pragma once

#include "engine/ui/node.h"

namespace potluck::scenes {

// What the phone itself would draw over the game: the store's dialog and the ad. Built once, and kept for the whole
// run.
void BuildStandInPages(Node parent);

}  // namespace potluck::scenes
