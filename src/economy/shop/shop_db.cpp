/*
 * Chooses the special offer on show and turns catalogue entries into bundles.
 * AssignNextSpecialOffer makes the choice, and OfferSelected writes it to the save, raises the
 * matching event and stores the save. After a purchase RemoveActiveOffer records the id, from
 * which NextInRotation later goes on. Server time must be known before an offer is selected, since
 * its start is taken from there.
 */
#include "economy/shop/shop_db.h"

#include "economy/items/consumables_db.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

auto& Saved() { return LocalSaveLoad::data->shopInfo; }

// "Lv5" to "Lv40", in fives, wait for that player level.
int RequiredLevel(const ShopItem& offer) {
  // Only exact ids count: "Lv15" gives 15, while "Lv12" or an id of another form gives 0 and so
  // sets no level to reach.
  for (int level = 5; level <= 40; level += 5) {
    if (offer.bundleId == Format("Lv{}", level)) return level;
  }
  return 0;
}

int PositionOf(const std::vector<ShopItem>& offers, std::string_view id) {
  // An empty id matches nothing, even if an entry's own id is empty.
  for (int i = 0; i < Count(offers) && !id.empty(); ++i) {
    if (offers[i].bundleId == id) return i;
  }
  return -1;
}

// A gem price wins over a coin price.
std::vector<ItemUnlockRequirement> PriceRows(const ShopItem& item) {
  // Both 0 and -1 stand for no price.
  const auto isPrice = [](int cost) { return cost != 0 && cost != -1; };
  if (isPrice(item.costHardCurrency)) return {{.type = ItemType::Gem, .cost = item.costHardCurrency}};
  if (isPrice(item.costSoftCurrency)) return {{.type = ItemType::Coin, .cost = item.costSoftCurrency}};
  return {};
}

}  // namespace

REGISTER_ASSET(ShopDB);

const ShopItem* ShopDB::FindSpecialOffer(std::string_view id) const {
  for (const auto* offers : {&eventOffers, &specialOffers}) {
    if (const int position = PositionOf(*offers, id); position >= 0) return &(*offers)[position];
  }
  return nullptr;
}

bool ShopDB::OwnedOffer(const ShopItem& offer) {
  // An offer without a store product never counts as owned.
  return offer.iapProduct && Contains(Saved().purchasedOfferIds, offer.iapProduct->iapProductId);
}

bool ShopDB::IsValidSpecialOffer(const ShopItem& offer) {
  return offer.bundleId != Saved().currentSpecialOffer && !OwnedOffer(offer);
}

bool ShopDB::CheckIsMatched(const ShopItem& offer) {
  return !offer.bundleId.empty() && IsValidSpecialOffer(offer) &&
         LocalSaveLoad::data->player.experience.playerLevel >= RequiredLevel(offer);
}

bool ShopDB::IsAnyEventOfferPiror() const { return isEventAvailable() && IsValidSpecialOffer(eventOffers.front()); }

// The standard pack is one of the rotation, and so is what remains when nothing else matches.
const ShopItem* ShopDB::NextInRotation() const {
  // An unknown or empty previous id gives -1, so the walk starts at 0. With 4 offers and the
  // previous one at 3, start is 4 and the modulo visits 0, 1, 2, 3, which leaves the previous
  // offer for last.
  const int start = PositionOf(specialOffers, Saved().previousSpecialOffer) + 1;
  for (int step = 0; step < Count(specialOffers); ++step) {
    const ShopItem& offer = specialOffers[(start + step) % Count(specialOffers)];
    if (CheckIsMatched(offer)) return &offer;
  }
  return nullptr;
}

void ShopDB::AssignNextSpecialOffer() {
  Log::Info("Assign Next Special Offer");
  const ShopItem* choice = NextInRotation();
  // A valid event offer overrides the rotation's choice; among several, the last listed is taken.
  for (const ShopItem& offer : eventOffers) {
    if (IsValidSpecialOffer(offer)) choice = &offer;
  }
  if (!choice) Log::Info("Standard pack has been purchased, and no remaining packs");
  OfferSelected(choice);
}

void ShopDB::OfferSelected(const ShopItem* offer) {
  Saved().currentSpecialOffer = offer ? offer->bundleId : "";
  if (Saved().currentSpecialOffer.empty()) {
    OnNoSpecialOfferRemaining();
  } else {
    // The start is kept as ticks since the default DateTime, and SpecialOfferStart divides by the
    // same constant. It is written before the event, so listeners already read the new value.
    Saved().specialOfferStart =
        (*PlayFabData::serverTime - DateTime()).milliseconds * LocalSaveLoad::ShopInfo::kTicksPerMillisecond;
    OnSpecialOfferUpdated();
  }
  LocalSaveLoad::TrySave();
}

void ShopDB::RemoveActiveOffer() {
  // Has to come before OfferSelected, which clears the current id. With no offer on show, the
  // rotation keeps its place.
  if (!Saved().currentSpecialOffer.empty()) Saved().previousSpecialOffer = Saved().currentSpecialOffer;
  OfferSelected(nullptr);
}

DateTime ShopDB::SpecialOfferStart() {
  return DateTime() + TimeSpan{Saved().specialOfferStart / LocalSaveLoad::ShopInfo::kTicksPerMillisecond};
}

Bundle& ShopDB::generateBundle(const ShopItem& shopItem) {
  Bundle bundle;
  bundle.shopItem = shopItem;
  bundle.oneTimePurchased = shopItem.oneTimePurchased;
  bundle.bundleName = shopItem.bundleName;
  bundle.bundleDescription = shopItem.bundleDescription;
  bundle.bundleId = shopItem.bundleId;
  bundle.comment = shopItem.replaceText;
  bundle.visibleBonus = shopItem.visibleBonus;

  bundle.purchaseConditions = PriceRows(shopItem);
  bundle.iapPurchase = shopItem.isIAP;
  if (shopItem.isIAP) bundle.iapProduct = shopItem.iapProduct;

  // Here -1 means not granted, while 0 counts as granted with an amount of 0; max keeps the -1 out
  // of the amounts.
  bundle.grantSoftCurrency = shopItem.softCurrency != -1;
  bundle.softCurrencyAmount = std::max(shopItem.softCurrency, 0);
  bundle.grantHardCurrency = shopItem.hardCurrency != -1;
  bundle.hardCurrencyAmount = std::max(shopItem.hardCurrency, 0);
  bundle.grantCosmeticSet = shopItem.isCosmeticSet;
  bundle.allBundleItems = Resolve(shopItem.bundleItems);
  bundle.hiddenItems = Resolve(shopItem.additionalItems);

  // Entries of a std::map stay where they are when others are added, which keeps returned
  // references valid. The assignment replaces the whole bundle, so values set on it later, such as
  // the icon from MedalOffer, are reset.
  Bundle& kept = generated_[shopItem.bundleId];
  return kept = std::move(bundle);
}

std::vector<Bundle::BundleItem> ShopDB::Resolve(const std::vector<ShopBundleItem>& rows) const {
  std::vector<Bundle::BundleItem> items;
  for (const ShopBundleItem& row : rows) {
    // Rows whose item is not found are left out, so positions in the result may differ from those
    // in `rows`.
    if (Purchasable* item = consumablesDB->returnPurchasable(row.itemID)) items.push_back({item, row.amountToGrant});
  }
  return items;
}

}  // namespace potluck
