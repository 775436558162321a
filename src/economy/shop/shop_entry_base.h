#pragma once

#include <string>
#include <vector>

#include "economy/shop/bundle_type.h"
#include "engine/core/core.h"
#include "services/analytics/engagement.h"

namespace potluck {

class Bundle;
class Image;
class Purchasable;
class Text;

// One tile of the shop page: it shows a bundle and turns a press into the next step of buying it.
class ShopEntryBase : public Component {
 public:
  static constexpr const char* engagementTitle = "Store";

  // One row of goods.
  struct ShopItemUI {
    Ref<Object> itemObj;
    Ref<Image> itemIcon;
    Ref<Text> itemQuantity;
  };
  struct ObjWithImage {
    Ref<Object> obj;
    Ref<Image> image;
  };

  static inline StaticEvent<Bundle&, BundleType> OnBundleSelected;
  static inline EngagementEvent OnEngagementTriggered;

  // Set by the scene.
  int maxItemCount = 2;     // charges of a free entry
  Ref<Text> limitText;      // the charges left, of a free entry
  Ref<Object> itemContent;  // everything that it shows; hidden to retire it
  Ref<Text> cooldownText;
  std::string engagementDetails = "None";
  std::vector<ShopItemUI> items;
  Ref<Text> costText;
  Event<bool> OnRewardAdsCalled;  // after the entry's video, with its success

  Bundle* thisOffer = nullptr;
  int itemIndex = 0;  // the next row to fill

  // Buttons.
  virtual void BundlePressed() {}
  void RewardPressed();  // of a free entry

  void InvalidateItem();
  void UpdateCooldown(TimeSpan left);
  void ImpressionAD();
  void ImpressionIAP();
  std::string getCostText() const;

 protected:
  void BundlePressed(BundleType type);
  virtual void RewardAdsCallback(bool succeed);
  // Goes on only when online, after the no-internet page had its say; with the bundle that was shown at the press.
  void WhenOnline(Callback<Bundle&> then);
  void BuyInStore(Bundle& bundle, BundleType type, std::string_view details);

  void TurnOffAllItems();
  void FillRow(const Purchasable* item, const std::string& amount);  // the next row, if it has one
  void FillItems();  // from the bundle's goods, the sixth row taking any beyond
  void ShowCost();
};

}  // namespace potluck
