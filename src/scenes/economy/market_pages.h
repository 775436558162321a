#pragma once

namespace potluck::scenes {

class MainScene;

void BuildPurchaseDialog(MainScene& scene);  // "PurchaseCheck", which sells single items
void BuildMarket(MainScene& scene);          // "Market"
void BuildObtainedPopups(MainScene& scene);  // what was received, an opened market slot, and what is lacking

}  // namespace potluck::scenes
