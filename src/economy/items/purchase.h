#pragma once

#include <string>

#include "economy/shop/bundle_type.h"
#include "engine/core/core.h"

namespace potluck {

class Bundle;
class Purchasable;
class PurchaseCheck;
class UI_PageBase;

// Opens the purchase dialog on its object for a single item of the shop or of the store page.
class Purchase : public Component {
 public:
  std::string tag;  // "item" on the dialog that sells the shop's single boosters

 private:
  void Awake() override;
  void OnBundleSelected(Bundle& bundle, BundleType type);
  void OnStoreItemOpen(Purchasable& item);

  Ref<PurchaseCheck> purchaseCheck;
  Ref<UI_PageBase> page;
};

}  // namespace potluck
