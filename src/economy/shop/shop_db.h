#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/market/refresh_requirement.h"
#include "economy/shop/bundle.h"
#include "economy/shop/shop_item.h"

namespace potluck {

class ConsumablesDB;

// The shop's catalogue, and the choice of the one special offer that is on show.
class ShopDB : public Asset {
 public:
  static constexpr std::string_view kStandardPackId = "SP";  // the fallback offer; it never runs out
  static constexpr std::string_view kEventOfferId = "ESP";

  static inline StaticEvent<> OnSpecialOfferUpdated;
  static inline StaticEvent<> OnNoSpecialOfferRemaining;

  ConsumablesDB* consumablesDB = nullptr;
  std::string partyPackId;
  std::vector<Sprite> currencyOfferImages;  // one for each of `medalOffers`
  int daysUntilRefresh = 0, hoursUntilRefresh = 0;
  std::vector<RefreshRequirement> refreshRequirements;  // of the market: the day's first, second...
  int marketboardCooldownHour = 12;
  FIELDS(consumablesDB, partyPackId, currencyOfferImages, daysUntilRefresh, hoursUntilRefresh, refreshRequirements,
         marketboardCooldownHour)

  // From the title data.
  std::vector<ShopItem> eventOffers, specialOffers;
  std::vector<ShopItem> cosmeticPromotions, mechanicPromotions, toolSkinPromotions, specialPromotions;
  std::vector<ShopItem> singleConsumableBoosters;  // those without a gem price are given for a video
  std::vector<ShopItem> medalOffers;               // gem packs; the last is given for a video
  std::vector<IapProduct> iapProducts;
  DateTime nextPromotionRefresh;
  bool refreshPromotions = false;

  // Look-ups among the event and special offers.
  const ShopItem* FindSpecialOffer(std::string_view id) const;
  bool OfferIsInPool(std::string_view id) const { return FindSpecialOffer(id) != nullptr; }
  bool isEventAvailable() const { return !eventOffers.empty(); }

  // The special offer.
  void AssignNextSpecialOffer();
  void OfferSelected(const ShopItem* offer);
  void RemoveActiveOffer();  // it was bought; the rotation goes on after it
  static DateTime SpecialOfferStart();
  bool IsAnyEventOfferPiror() const;
  static bool CheckIsMatched(const ShopItem& offer);
  static bool IsValidSpecialOffer(const ShopItem& offer);
  static bool OwnedOffer(const ShopItem& offer);

  // The entry as something to sell. Each offer id has one bundle, made anew in place, so pages may keep hold of it.
  Bundle& generateBundle(const ShopItem& shopItem);

 private:
  const ShopItem* NextInRotation() const;
  std::vector<Bundle::BundleItem> Resolve(const std::vector<ShopBundleItem>& rows) const;

  std::map<std::string, Bundle> generated_;
};

}  // namespace potluck
