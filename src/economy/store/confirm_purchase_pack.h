#pragma once

#include <string>
#include <vector>

#include "economy/cosmetics/avatar_cosmetic_set.h"
#include "economy/shop/bundle.h"
#include "economy/shop/bundle_type.h"
#include "economy/shop/shop_entry_base.h"
#include "engine/core/core.h"

namespace potluck {

class AvatarImageController;
class Image;
class PurchaseCheck;
class Text;
class UI_PageBase;

// Shows a bundle of the shop in full before it is bought: what it is, what it includes, and its price. Its object
// stays active, to hear of bundles chosen in the shop; the page is its content.
class ConfirmPurchasePack : public Component {
 public:
  using BundleType = potluck::BundleType;
  using ShopItemUI = ShopEntryBase::ShopItemUI;
  struct TextObject {
    Ref<Object> textObject;
    Ref<Text> textMesh;
  };

  static inline StaticEvent<Bundle&, BundleType> OnShopBundlePurchased;

  // Set by the scene.
  Ref<UI_PageBase> page;
  Ref<PurchaseCheck> purchaseCheck;  // the price and the buy buttons of a bundle for coins or gems
  Ref<Object> storePurchaseButton;   // of a bundle of the store
  Ref<Text> storePrice;
  Ref<Text> bundleTitle;
  TextObject descriptionHolder;
  Ref<Object> includesContainer;
  std::vector<Ref<Object>> includesHolders;  // two tags to a row
  Template includesTagPrefab;                // carries an IncludesTag

  // One container for each kind of bundle.
  Ref<Object> specialOfferContainer;
  ShopItemUI specialOfferTokens, specialOfferGems;
  std::vector<ShopItemUI> specialOfferItems;
  Ref<Object> gemContainer, gemBonusContainer;
  Ref<Text> gemAmount, gemBonus, gemCost;
  Ref<Image> gemImage;
  Ref<Object> singularContainer;
  ShopItemUI singularItem;
  Ref<Object> promotionContainer;
  std::vector<ShopItemUI> promotionItems;
  Ref<Object> cosmeticPromotionContainer;
  std::vector<ShopItemUI> comseticPromotionItems;
  Ref<AvatarImageController> avatarController;

  Bundle* currentBundle = nullptr;
  BundleType currentBundleType = BundleType::PROMOTION;
  AvatarCosmeticSet bundleCosmeticSet;  // the preview's outfit
  int holderIndex = 0;                  // the row that takes the next tag

  virtual void OpenConfirmPurchasePack(BundleType type);
  void PurchaseThisPack();  // buy button; the scene closes the page after it

 protected:
  void Awake() override;
  void Update() override;
  virtual void SetSpecialOfferContainer();
  void ShowBundle(Bundle& bundle, BundleType type);

 private:
  void OnBundleSelected(Bundle& bundle, BundleType type);
  void SetPromotionContainer(const std::vector<ShopItemUI>& rows);
  void SetGemContainer();
  void SetCosmeticContainer();
  void SetInlcudesContainer();
  void AddTag(const Callback<class IncludesTag&>& fill);

  bool bought_ = false;  // the bundle shown was bought for coins or gems
};

// One line of what a bundle includes.
class IncludesTag : public Component {
 public:
  Ref<Text> label;

  void SetCurrency(int amount, const std::string& currencyName);
  void InitiateTag(const Bundle::BundleItem& item);
};

// The party pack's own page: the special offer, its countdown, and how many levels of each cuisine are still locked.
// It opens once by itself when a player is ready for it, and once more on the way back from an early match.
class ConfirmPurchasePartyPack : public ConfirmPurchasePack {
 public:
  struct LevelHolder {
    Ref<Text> levelCount;   // parameter "num"
    Ref<Text> description;  // parameter "theme"
    Ref<Object> tick;
  };

  Ref<Text> timer;
  std::vector<LevelHolder> holders;  // up to five

  void OpenConfirmPurchasePack(BundleType type) override;
  void OpenThisPage();

 private:
  void Awake() override;
  void Start() override;
  void Update() override {}
  void SetSpecialOfferContainer() override;
  Routine CheckAtStart();
  void ShopRefreshManager_OnTimerUpdate(const std::string& text);
  void LoadingCanvas_OnDoneLoading();
};

}  // namespace potluck
