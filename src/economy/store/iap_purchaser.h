#pragma once

#include <string>
#include <string_view>

#include "economy/shop/bundle_type.h"
#include "engine/core/core.h"
#include "services/analytics/engagement.h"

namespace potluck {

class Bundle;
class Purchasable;
class Text;
class UI_PageBase;

namespace phone {
struct Product;
enum class PurchaseFailureReason;
enum class InitializationFailureReason;
}  // namespace phone

// Sells the shop's real-money products through the phone's store, one purchase at a time, and grants what the store
// reports bought. Survives scene loads.
class IapPurchaser : public Component {
 public:
  static inline Instance<IapPurchaser> instance;
  static inline StaticEvent<bool> OnIapInProgress;  // the purchase pages follow it
  static inline StaticEvent<phone::PurchaseFailureReason> OnIapFailed;
  static inline StaticEvent<> OnIapSucceed;  // after the bookkeeping
  // Either the item or the bundle is given.
  using IapAnalyticEvent = StaticEvent<Purchasable*, Bundle*, BundleType, const phone::Product&>;
  static inline IapAnalyticEvent OnIapPurchasedAnalytic;
  static inline EngagementEvent OnEngagementTriggered;

  static constexpr const char* environment = "production";

  // Purchases. Each is ignored while another is being answered.
  void BuyPurchsable(Purchasable& item);
  void BuyBundle(Bundle& bundle, BundleType type);
  void BuyProductID(const std::string& productId);
  bool isProcessing = false;

  // The store's side.
  const phone::Product* GetProduct(std::string_view productId) const;
  std::string GetProductPrice(std::string_view productId) const;  // localised; "" while unknown
  std::string GetBundlePrice(const Bundle& bundle) const;
  bool IsInitialized() const { return initialized_; }
  void InitializePurchasing();
  void RestorePurchases();

 private:
  void Awake() override;
  void Start() override;

  // The store's answers.
  void OnInitialized();
  void OnInitializeFailed(phone::InitializationFailureReason reason);
  void ProcessPurchase(const phone::Product& product);
  void OnPurchaseFailed(const phone::Product& product, phone::PurchaseFailureReason reason);
  Routine RetryPurchase(std::string productId);

  void CheckPurchase(const phone::Product& product);
  bool GrantMatchingOffer(const std::string& productId);
  bool GrantMatchingCosmetic(const std::string& productId);
  void PurchaseSuccess();

  std::string cachedId;  // the product in hand
  const phone::Product* cachedProduct = nullptr;
  Purchasable* _currentPurchasable = nullptr;
  Bundle* _currentBundle = nullptr;
  BundleType _currentBundleType = BundleType::PROMOTION;
  bool _initializationFailed = false;
  bool initialized_ = false;
  bool restoring_ = false;  // until the store has sent all that it restores
};

// The pages that tell of a purchase under way, and of one that failed.
class IapPurchaserUI : public Component {
 public:
  // Set by the scene.
  Ref<UI_PageBase> purchaseInProgressPage;
  Ref<UI_PageBase> purchaseFailedPage;
  Ref<Text> purchaseFailMessage;

  static std::string FailureMessage(phone::PurchaseFailureReason reason);

 private:
  void Awake() override;
  void Start() override;
  void IapInProgress(bool active);
  void IapFailed(phone::PurchaseFailureReason reason);
  Routine OpenFailedPage();
};

}  // namespace potluck
