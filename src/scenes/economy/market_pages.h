#pragma once

#include "engine/ui/node.h"

namespace potluck {
class CostBar;
}

namespace potluck::scenes {

class MainScene;

void BuildPurchaseDialog(MainScene& scene);  // "PurchaseCheck", which sells single items
void BuildMarket(MainScene& scene);          // "Market"
void BuildObtainedPopups(MainScene& scene);  // what was received, an opened market slot, and what is lacking
// One price row of a purchase dialog, for the pages that sell through one of their own.
Ref<CostBar> BuildCostBar(Node parent, int index);

}  // namespace potluck::scenes
