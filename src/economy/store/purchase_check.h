#pragma once

#include "engine/core/core.h"

namespace potluck {

class CosmeticData;
class Purchasable;
class ToolSkinData;
class UI_PageBase;

// The dialog through which single items are bought. Fill it, then open its page.
class PurchaseCheck : public Component {
 public:
  static inline StaticEvent<Purchasable&> OnItemPurchased;
  static void invokeItemPurchase(Purchasable& item) { OnItemPurchased(item); }

  Ref<UI_PageBase> pageBase;
  bool isFromCosmetic = false;

  void AssignUI(Purchasable* item, CosmeticData* cosmeticData, bool purchasableWithVideoAd);
  void AssignStoreUI(Purchasable* item, CosmeticData* cosmeticData);
  void AssignToolSkin(Purchasable* item, ToolSkinData* toolskin);
};

}  // namespace potluck
