#pragma once

#include "engine/ui/node.h"

namespace potluck::scenes {

class MainScene;

// The shop page, on an object called "Shop", with its clock.
void BuildShop(MainScene& scene);
// What the shop leads to: the bundle confirmation and the party pack, the store page that `storeButton` opens, and the
// pages of a real-money purchase.
void BuildShopPages(MainScene& scene, Node storeButton);

}  // namespace potluck::scenes
