/*
 * Fills a shop tile from its bundle and turns a press into the next step. The goods go into the
 * tile's rows through one shared index, and the cost text comes from the store's price or from the
 * first purchase condition. A press announces the bundle to the listeners of a static event, hands
 * it to the store's purchaser, or plays a rewarded video whose callback grants it. `thisOffer` may
 * be null, so the methods that read it check it first.
 */
#include "economy/shop/shop_entry_base.h"

#include "economy/items/purchasable.h"
#include "economy/shop/bundle.h"
#include "economy/store/iap_purchaser.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "screens/notices/connection_notices.h"
#include "services/ads/ads_manager.h"

namespace potluck {
namespace {

// Rows beyond this one all write into it.
constexpr int kLastRow = 5;

// The text's sprite sheet has the coin first and the gem second.
constexpr int kCoinSprite = 0;
constexpr int kGemSprite = 1;

}  // namespace

void ShopEntryBase::BundlePressed(BundleType type) {
  if (thisOffer) OnBundleSelected(*thisOffer, type);
}

void ShopEntryBase::WhenOnline(Callback<Bundle&> then) {
  if (!thisOffer) return;
  Bundle* bundle = thisOffer;  // a rebuild may hand this tile another before the answer
  const auto answer = [bundle, then](bool online) {
    if (online) then(*bundle);
  };
  InternetNotAccessible::CheckInternetAvailability(true, {this, answer}, UI_PageTracker::SpotOf(*this));
}

void ShopEntryBase::BuyInStore(Bundle& bundle, BundleType type, std::string_view details) {
  if (!IapPurchaser::instance) return Log::Error("No store purchaser for {}", bundle.bundleId);
  const std::string productId = bundle.iapProduct ? bundle.iapProduct->iapProductId : "";
  // The click is reported before the purchase starts, so it counts whether or not the player goes
  // through with it. A bundle without a product reports an empty id.
  OnEngagementTriggered(productId, EngagementState::Clicks, EngagementType::IAP, details);
  IapPurchaser::instance->BuyBundle(bundle, type);
}

void ShopEntryBase::RewardPressed() {
  if (!AdsManager::instance) return Log::Error("No ads for the shop's free entry");
  OnEngagementTriggered(engagementTitle, EngagementState::Clicks, EngagementType::ADS, engagementDetails);
  AdsManager::instance->ShowRewardedAd({this, &ShopEntryBase::RewardAdsCallback});
}

// The bundle is granted before `OnRewardAdsCalled` fires, because a listener may put another offer
// on this tile. The event also fires after a failed video, so listeners must look at its flag.
void ShopEntryBase::RewardAdsCallback(bool succeed) {
  if (succeed) {
    OnEngagementTriggered(engagementTitle, EngagementState::Payout, EngagementType::ADS, engagementDetails);
    if (thisOffer) thisOffer->GrantBundle();
  }
  OnRewardAdsCalled(succeed);
}

void ShopEntryBase::InvalidateItem() {
  if (itemContent) itemContent->SetActive(false);
}

void ShopEntryBase::UpdateCooldown(TimeSpan left) {
  if (cooldownText) cooldownText->text = Localization::Countdown(left.hours(), left.minutes(), left.seconds());
}

void ShopEntryBase::ImpressionAD() {
  // An entry retired by `InvalidateItem` has its content hidden and reports no impression.
  if (!itemContent || !itemContent->activeSelf()) return;
  OnEngagementTriggered(engagementTitle, EngagementState::Impressions, EngagementType::ADS, engagementDetails);
}

void ShopEntryBase::ImpressionIAP() {
  if (!thisOffer || !thisOffer->iapProduct || thisOffer->iapProduct->iapProductId.empty()) return;
  OnEngagementTriggered(thisOffer->iapProduct->iapProductId, EngagementState::Impressions, EngagementType::IAP,
                        engagementDetails);
}

// Only the first purchase condition is shown. A gem cost of 50 gives "<sprite=1> 50"; a tile
// without an offer, without conditions or with another type of cost gives an empty text.
std::string ShopEntryBase::getCostText() const {
  if (!thisOffer) return "";
  if (thisOffer->iapPurchase) return IapPurchaser::instance ? IapPurchaser::instance->GetBundlePrice(*thisOffer) : "";
  if (thisOffer->purchaseConditions.empty()) return "";
  const ItemUnlockRequirement& first = thisOffer->purchaseConditions.front();
  switch (first.type) {
    case ItemType::Gem: return Format("<sprite={}> {}", kGemSprite, first.cost);
    case ItemType::Coin: return Format("<sprite={}> {}", kCoinSprite, first.cost);
    default: return "";
  }
}

void ShopEntryBase::ShowCost() {
  if (costText) costText->text = getCostText();
}

void ShopEntryBase::TurnOffAllItems() {
  for (const ShopItemUI& row : items) {
    if (row.itemObj) row.itemObj->SetActive(false);
  }
  itemIndex = 0;
}

// Writes the row at `itemIndex` and leaves the index alone; moving on is up to the caller. A null
// item clears the picture but still shows the amount.
void ShopEntryBase::FillRow(const Purchasable* item, const std::string& amount) {
  if (!InRange(items, itemIndex)) return;
  const ShopItemUI& row = items[itemIndex];
  if (row.itemIcon) row.itemIcon->sprite = item ? item->GetImage() : Sprite();
  if (row.itemQuantity) row.itemQuantity->text = amount;
  if (row.itemObj) row.itemObj->SetActive(true);
}

void ShopEntryBase::FillItems() {
  TurnOffAllItems();
  if (!thisOffer) return;
  for (const Bundle::BundleItem& entry : thisOffer->allBundleItems) {
    FillRow(entry.item, std::to_string(entry.amountToGrant));
    // The index stops at 5: of eight goods, the first five fill rows 0 to 4, and the other three
    // overwrite row 5 in turn, so the eighth stays visible.
    if (itemIndex < kLastRow) ++itemIndex;
  }
}

}  // namespace potluck
