/*
 * Runs real-money purchases from the tap to the saved record. BuyPurchsable and BuyBundle remember
 * what is being bought and pass its product id to BuyProductID, which asks the store, or first
 * sets the store up again when it is not ready. The store answers through ProcessPurchase or
 * OnPurchaseFailed. A purchase is matched to the catalogue by product id, not by the remembered
 * item, so restored purchases take the same path. PurchaseSuccess then records, saves and tells
 * the listeners.
 */
#include "economy/store/iap_purchaser.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/shop/bundle.h"
#include "economy/shop/shop_db.h"
#include "engine/core/device.h"
#include "engine/core/host.h"
#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"
#include "online/phone/store.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/global_save.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

phone::Store& TheStore() { return phone::Store::Get(); }
auto& Saved() { return LocalSaveLoad::data->shopInfo; }

void Note(std::string_view message) { Utils::Log(message, "IapPurchaser"); }

phone::ProductType TypeOf(const IapProduct& product) {
  switch (product.iapProductType) {
    case IapProduct::kConsumable: return phone::ProductType::Consumable;
    case IapProduct::kNonConsumable: return phone::ProductType::NonConsumable;
    default: return phone::ProductType::Subscription;
  }
}

// Entries without a product are passed over, and the first match wins. The pointer leads into the
// given list, so it must not be kept past a change of that list.
const ShopItem* FindByProduct(const std::vector<ShopItem>& entries, std::string_view productId) {
  for (const ShopItem& entry : entries) {
    if (entry.iapProduct && entry.iapProduct->iapProductId == productId) return &entry;
  }
  return nullptr;
}

// The variant of those parts that this product sells, if any.
template <class Data, class Variant>
Variant* FindByProduct(const std::vector<Data*>& sets, std::vector<Variant> Data::* variants,
                       std::string_view productId) {
  // The result points at the set's own variant, not at a copy, so what the caller changes in it
  // stays changed.
  for (Data* set : sets) {
    if (!set) continue;
    for (Variant& variant : set->*variants) {
      if (variant.iapProduct && variant.iapProduct->iapProductId == productId) return &variant;
    }
  }
  return nullptr;
}

}  // namespace

void IapPurchaser::Awake() {
  // The first purchaser survives scene loads, so one that comes with a later scene removes itself.
  if (instance && instance != this) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();
  GlobalSave::data->firstInstallation = false;
  GlobalSave::Save();
}

void IapPurchaser::Start() {
  // A duplicate must not set the store up a second time.
  if (instance != this) return;
  TheStore().InitializeCore(environment);
}

void IapPurchaser::InitializePurchasing() {
  // Called from IapPurchaserUI::Start and again from RetryPurchase, so a store that is already up
  // is left alone.
  if (initialized_) return;
  // The products are registered before Initialize. The store counts as ready once OnInitialized
  // has set initialized_, not when this method returns.
  for (const IapProduct& product : DataBase::instance->shopDB->iapProducts) {
    TheStore().AddProduct(product.iapProductId, TypeOf(product), product.iapPrice);
  }
  TheStore().Initialize({
      .onInitialized = {this, &IapPurchaser::OnInitialized},
      .onInitializeFailed = {this, &IapPurchaser::OnInitializeFailed},
      .onBought = {this, &IapPurchaser::ProcessPurchase},
      .onPurchaseFailed = {this, &IapPurchaser::OnPurchaseFailed},
  });
}

void IapPurchaser::OnInitialized() {
  Note("OnInitialized: PASS");
  initialized_ = true;
}

void IapPurchaser::OnInitializeFailed(phone::InitializationFailureReason reason) {
  Note(Format("OnInitializeFailed InitializationFailureReason:{}", phone::NameOf(reason)));
  _initializationFailed = true;
}

const phone::Product* IapPurchaser::GetProduct(std::string_view productId) const {
  // The guard here covers the price getters too: before the store is ready they find no product
  // and answer with an empty string.
  return initialized_ ? TheStore().FindProduct(productId) : nullptr;
}

std::string IapPurchaser::GetProductPrice(std::string_view productId) const {
  const phone::Product* product = GetProduct(productId);
  return product ? product->localizedPriceString : "";
}

std::string IapPurchaser::GetBundlePrice(const Bundle& bundle) const {
  return bundle.iapProduct ? GetProductPrice(bundle.iapProduct->iapProductId) : "";
}

void IapPurchaser::BuyPurchsable(Purchasable& item) {
  // While a purchase is open, the remembered item and bundle belong to it; a second tap must not
  // replace them.
  if (isProcessing) return;
  cachedId = item.iapProduct ? item.iapProduct->iapProductId : "";
  // One of the two pointers is cleared whenever the other is set, so PurchaseSuccess cannot credit
  // this purchase to an earlier bundle.
  _currentBundle = nullptr;
  _currentPurchasable = &item;
  BuyProductID(cachedId);
}

void IapPurchaser::BuyBundle(Bundle& bundle, BundleType type) {
  if (isProcessing) return;
  cachedId = bundle.iapProduct ? bundle.iapProduct->iapProductId : "";
  _currentPurchasable = nullptr;
  _currentBundle = &bundle;
  _currentBundleType = type;
  BuyProductID(cachedId);
}

void IapPurchaser::BuyProductID(const std::string& productId) {
  if (!initialized_) {
    Note("BuyProductID FAIL. Not initialized.");
    // The purchase is not lost: RetryPurchase comes back to this method once the store is up.
    StartRoutine(RetryPurchase(productId));
    return;
  }
  const phone::Product* product = GetProduct(productId);
  if (!product || !product->availableToPurchase) {
    return Note("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  // Set before the store is asked, so that an answer arriving during the call can already clear
  // it. PurchaseSuccess and OnPurchaseFailed are the two places that do.
  isProcessing = true;
  OnIapInProgress(true);
  Note(Format("Purchasing product asychronously: '{0}'", product->id));
  TheStore().Purchase(product->id);
}

// The id is taken by value because the routine outlives the call, and a reference could change or
// end during the wait.
Routine IapPurchaser::RetryPurchase(std::string productId) {
  OnIapInProgress(true);
  // A failure left from an earlier attempt would end the wait below at once.
  _initializationFailed = false;
  InitializePurchasing();
  co_await Until([this] { return initialized_ || _initializationFailed; });
  // Closes the progress page of the wait; BuyProductID raises the event again for the purchase
  // itself.
  OnIapInProgress(false);
  if (!initialized_) {
    OnIapFailed(phone::PurchaseFailureReason::Unknown);
    co_return;
  }
  BuyProductID(productId);
}

void IapPurchaser::ProcessPurchase(const phone::Product& product) {
  Note("IAP is in progress..... ID:" + product.id);
  CheckPurchase(product);
}

void IapPurchaser::CheckPurchase(const phone::Product& product) {
  cachedId = product.id;
  // Kept for PurchaseSuccess, which passes the product on to the analytics. The store's product
  // must stay valid until then.
  cachedProduct = &product;
  Note("Checking purchase...... ID:" + cachedId);

  // A gem pack can be bought again and again, and was paid out when it was bought; anything else only once.
  const bool consumable = product.type == phone::ProductType::Consumable;
  // Three cases. A restored gem pack grants nothing. A lasting product grants nothing if its id is
  // already recorded. Otherwise the offers are searched first, and the cosmetics if no offer
  // matched. A gem pack bought a second time outside a restore is granted again, although its id
  // is recorded.
  if (consumable && restoring_) {
    Note("Restored a pack that was paid out when it was bought, do nothing");
  } else if (!consumable && Contains(Saved().purchasedOfferIds, cachedId)) {
    Note("Already purchased, do nothing");
  } else if (!GrantMatchingOffer(cachedId)) {
    GrantMatchingCosmetic(cachedId);
  }
  PurchaseSuccess();
}

bool IapPurchaser::GrantMatchingOffer(const std::string& productId) {
  ShopDB& catalogue = *DataBase::instance->shopDB;
  // The special and event offers end once bought.
  for (const auto* retired : {&catalogue.specialOffers, &catalogue.eventOffers}) {
    // The grant comes before the removal, because the entry points into the catalogue's own list.
    if (const ShopItem* entry = FindByProduct(*retired, productId)) {
      catalogue.generateBundle(*entry).GrantBundle();
      catalogue.RemoveActiveOffer();
      return true;
    }
  }
  // Promotions of these kinds leave the shop once bought.
  const struct {
    const std::vector<ShopItem>* entries;
    bool isPromotion;
  } kOthers[] = {
      {&catalogue.cosmeticPromotions, true},        {&catalogue.mechanicPromotions, true},
      {&catalogue.singleConsumableBoosters, false}, {&catalogue.medalOffers, false},
      {&catalogue.toolSkinPromotions, true},        {&catalogue.specialPromotions, false},
  };
  // Searched in the order of the table, and the first match ends the search. A promotion's
  // bundleId is recorded once, however often it is granted.
  for (const auto& [entries, isPromotion] : kOthers) {
    const ShopItem* entry = FindByProduct(*entries, productId);
    if (!entry) continue;
    catalogue.generateBundle(*entry).GrantBundle();
    if (isPromotion && !Saved().PromotionPurchased(entry->bundleId))
      Saved().purchasedPromotions.push_back(entry->bundleId);
    return true;
  }
  return false;
}

bool IapPurchaser::GrantMatchingCosmetic(const std::string& productId) {
  const CosmeticDB& cosmetics = *DataBase::instance->cosmeticsDB;
  // Hair is searched first, then faces, then bodies; the later lists are looked at while nothing
  // has been found.
  Purchasable* variant = FindByProduct(cosmetics.headDatas, &CosmeticHeadData::hairVars, productId);
  if (!variant) variant = FindByProduct(cosmetics.faceDatas, &CosmeticFaceData::variances, productId);
  if (!variant) variant = FindByProduct(cosmetics.bodyDatas, &CosmeticBodyData::clothVar, productId);
  if (!variant) return false;
  // Paid for in the store already.
  variant->purchaseConditions.clear();
  variant->Purchase(false);
  return true;
}

void IapPurchaser::PurchaseSuccess() {
  if (!cachedId.empty()) OnEngagementTriggered(cachedId, EngagementState::Payout, EngagementType::IAP, "");
  if (cachedProduct) OnIapPurchasedAnalytic(_currentPurchasable, _currentBundle, _currentBundleType, *cachedProduct);
  // Released before the events below, so a listener may start the next purchase.
  isProcessing = false;

  // The bundle is the one remembered by BuyBundle. The times are taken from the server, so the
  // device's clock does not matter.
  if (_currentBundle && _currentBundleType == BundleType::SPECIALOFFER) {
    Saved().specialOfferPurchasedTime = PlayFabData::serverTime->unixSeconds();
    Saved().lastPurchaseUnix = PlayFabData::serverTime->unixSeconds();
  }
  // Each id is held once. CheckPurchase reads this list to keep a lasting product from being
  // granted twice.
  if (!Contains(Saved().purchasedOfferIds, cachedId)) Saved().purchasedOfferIds.push_back(cachedId);
  ++LocalSaveLoad::data->player.analytic.iapPurchaseTimes;
  // Saved before the success is announced, so listeners find the record complete.
  LocalSaveLoad::Save();

  OnIapInProgress(false);
  OnIapSucceed();
  Note("IAP: purchase success");
}

void IapPurchaser::OnPurchaseFailed(const phone::Product& product, phone::PurchaseFailureReason reason) {
  Note(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId,
              phone::NameOf(reason)));
  isProcessing = false;
  // The progress page is told to close before the failure is announced, which opens a page of its
  // own.
  OnIapInProgress(false);
  OnIapFailed(reason);
  Note(Format("IAP: Error: {}", phone::NameOf(reason)));
}

void IapPurchaser::RestorePurchases() {
  if (!initialized_) return Note("RestorePurchases FAIL. Not initialized.");
  if (!TheStore().supportsRestore) {
    return Note("RestorePurchases FAIL. Not supported on this platform. Current = " +
                Device::Current().host().info().operatingSystem);
  }
  Note("RestorePurchases started ...");
  // What was restored arrives as purchases, and is matched and recorded as they are, before this answer.
  restoring_ = true;
  TheStore().Restore({this, [this](bool succeeded, const std::string&) {
                        // Cleared after a failed restore as well; otherwise the next gem pack
                        // bought would be taken for a restored one and not paid out.
                        restoring_ = false;
                        Note(
                            Format("RestorePurchases continuing: {}. If no further messages, no purchases available "
                                   "to restore.",
                                   succeeded ? "True" : "False"));
                      }});
}

}  // namespace potluck
