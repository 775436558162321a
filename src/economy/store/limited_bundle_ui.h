#pragma once

#include <vector>

#include "economy/store/active_bundle.h"
#include "engine/core/core.h"

namespace potluck {

class Bundle;
class Image;
class Purchasable;
class PurchaseCheck;
class Text;
class UI_PageBase;

// One line of what a limited bundle contains.
struct PackageContentSlot {
  Ref<Text> content;
  Ref<Object> activeSlot;
};

// The page of a bundle of the store: what it contains, how long it lasts, and its price.
class LimitedBundleUI : public Component {
 public:
  // Set by the scene.
  Ref<UI_PageBase> page;
  Ref<PurchaseCheck> purchaseCheck;  // the price rows
  Ref<Text> title, timer, description;
  Ref<Image> bundleImage;
  std::vector<PackageContentSlot> contentSlots;
  Ref<Object> IapPurchaseButton, NonIapPurchaseButton;

  ActiveBundle thisBundle;

  void OpenBundlePage(const ActiveBundle& bundle);
  void PurchaseBundle();  // for coins or gems

 private:
  void Awake() override;
  void Update() override;
  void FillContents(const Bundle& bundle);

  Purchasable* priceItem_ = nullptr;  // the dialog shows its price rows
};

}  // namespace potluck
