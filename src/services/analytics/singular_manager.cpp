/*
 * Turns the end of the tutorial and finished in-app purchases into reports for the attribution
 * service. Start claims the single place, identifies the device and subscribes the two handlers,
 * which then run whenever their events fire. Each handler sends its report and logs it afterwards.
 */
#include "services/analytics/singular_manager.h"

#include "economy/items/purchasable.h"
#include "economy/shop/bundle.h"
#include "economy/store/iap_purchaser.h"
#include "engine/core/device.h"
#include "foundation/common/utils.h"
#include "match/controllers/game_controller_tutorial.h"
#include "online/phone/attribution.h"
#include "services/analytics/purchase_names.h"

namespace potluck {

void SingularManager::Start() {
  // A later copy subscribes to nothing, so one event gives one report.
  if (instance) return;
  instance = this;
  object().SurviveSceneLoads();
  phone::Attribution::Get().SetCustomUserId(App::System().deviceId);
  phone::Attribution::Get().Initialize();
  GameControllerTutorial::DoneTutorial.Add(this, &SingularManager::GameControllerTutorial_DoneTutorial);
  IapPurchaser::OnIapPurchasedAnalytic.Add(this, &SingularManager::OnIapPurchased);
}

void SingularManager::GameControllerTutorial_DoneTutorial() const {
  phone::Attribution::Get().SendEvent("tutorialEnd");
  Utils::Log("Call event: tutorialEnd", this);
}

void SingularManager::OnIapPurchased(Purchasable* item, Bundle* bundle, BundleType type,
                                     const phone::Product& product) const {
  // Below, the bundle wins when both are given, and the item is read only without a bundle, so one
  // of the two is enough.
  if (!item && !bundle) return;
  const Json attributes = Json::Object({
      {"currencyCode", product.isoCurrencyCode},
      {"price", product.localizedPrice},
      {"productSKU", (bundle ? bundle->iapProduct : item->iapProduct).value_or(IapProduct()).iapProductId},
      {"productName", bundle ? bundle->bundleName : item->itemID},
      {"category", bundle ? ReportedName(type) : ReportedName(item->itemType)},
      {"productAmount", bundle ? 1 : item->amountSelling},
      {"productPrice", product.localizedPrice},
  });
  phone::Attribution::Get().SendPurchase(product, attributes, false);

  std::vector<std::string> values;
  // Strings are taken bare, as Dump would put them in quotes; the names are left out of the log.
  for (const auto& [name, value] : attributes.members())
    values.push_back(value.IsString() ? value.AsString() : value.Dump());
  Utils::Log("Revenue or IAP event: " + Join(values, ", "), this);
}

}  // namespace potluck
