/*
 * Builds the shop page out of pooled tiles. InitaliseShop makes the pools from the catalogue's
 * counts and then calls UpdateShop, which does nothing before that. Each redraw switches the tiles
 * off, which frees them for the pools, and the Spawn methods fetch them again and fill them with
 * bundles made by ShopDB. ActivateListeners ties the same redraw to offer changes, the daily
 * refresh and purchases.
 */
#include "economy/shop/shop.h"

#include "economy/shop/medal_offer.h"
#include "economy/shop/promotion.h"
#include "economy/shop/shop_db.h"
#include "economy/shop/shop_refresh_manager.h"
#include "economy/shop/singular_booster.h"
#include "economy/shop/special_offer.h"
#include "economy/store/confirm_purchase_pack.h"
#include "economy/store/iap_purchaser.h"
#include "engine/ui/scroll_view.h"
#include "foundation/common/objects.h"
#include "foundation/data/data_base.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

ShopDB& Catalogue() { return *DataBase::instance->shopDB; }

// Named after its offer, for finding it.
template <class Entry>
Entry* FetchEntry(EntryPool& pool, const std::string& id) {
  Object* tile = pool.Fetch();
  if (!tile) return nullptr;
  tile->name = id;
  return tile->GetComponent<Entry>();
}

}  // namespace

void Shop::ActivateListeners() {
  if (rewardBooster) rewardBooster->OnRewardAdsCalled.Add(this, &Shop::RewardBooster_OnRewardAdsCalled);
  if (rewardGems) rewardGems->OnRewardAdsCalled.Add(this, &Shop::RewardGems_OnRewardAdsCalled);
  if (scroller) scroller->onValueChanged.Add(this, &Shop::UpdateFreeMark);

  ShopDB::OnSpecialOfferUpdated.Add(this, &Shop::UpdateShop);
  ShopDB::OnNoSpecialOfferRemaining.Add(this, &Shop::ShopDB_OnNoSpecialOfferRemaining);
  ShopRefreshManager::OnDailyRefreshed.Add(this, &Shop::UpdateShop);
  IapPurchaser::OnIapSucceed.Add(this, &Shop::UpdateShop);
  ConfirmPurchasePack::OnShopBundlePurchased.Add(this, &Shop::UpdateShop);
  // Selecting a bundle redraws only a page that is active and enabled; the events above that call
  // UpdateShop have no such check.
  ShopEntryBase::OnBundleSelected.Add(this, [this] {
    if (isActiveAndEnabled()) UpdateShop();
  });
}

void Shop::InitaliseShop() {
  const ShopDB& catalogue = Catalogue();
  rewardBoosterItems = catalogue.singleConsumableBoosters;
  // Boosters with a gem price are sold by SpawnSingularBoosters, so only the others stay in this
  // list.
  std::erase_if(rewardBoosterItems, [](const ShopItem& item) { return item.costHardCurrency > 0; });

  // Old children go first, because the new pools start with empty lists and could never reuse
  // them.
  for (Object* section : {specialOfferHolder, promotionsHolder, singularBoostersHolder, medalOffersHolder}) {
    if (section) section->DestroyChildren();
  }
  const auto makePool = [](Template tile, Object* section, int madeAhead) {
    EntryPool pool(std::move(tile), section);
    pool.InitSpawn(madeAhead);
    return pool;
  };
  const int cosmetics = Count(catalogue.cosmeticPromotions);
  specialPromotionPool = makePool(FindSpecialOfferTemplate(kDefaultPromotion), promotionsHolder, 1);
  // Cosmetic promotions that are not a set take their tiles from this pool as well, so it is sized
  // for both: 3 mechanic and 4 cosmetic entries make 7 tiles. The counts are only a head start, as
  // Fetch makes more on demand.
  promotionsPool = makePool(promotionTemplate, promotionsHolder, Count(catalogue.mechanicPromotions) + cosmetics);
  cosmeticPromotionsPool = makePool(cosmeticPromotionTemplate, promotionsHolder, cosmetics);
  toolSkinPromotionsPool = makePool(toolSkinPromotionTemplate, promotionsHolder, Count(catalogue.toolSkinPromotions));
  specialOffersPool = makePool(FindSpecialOfferTemplate(kDefaultOffer), specialOfferHolder, 1);
  singularBoostersPool = makePool(singularBoosterTemplate, singularBoostersHolder, 2);
  medalOffersPool = makePool(medalOfferTemplate, medalOffersHolder, Count(catalogue.medalOffers));

  // Must be set before the call below, or UpdateShop would return at once.
  _initialized = true;
  UpdateShop();
}

void Shop::UpdateShop() {
  if (!_initialized) return;
  // This also hides noSpecialOfferPanel, so it has to run before SpawnSpecialOffer, which may show
  // the panel again.
  ClearAllHolders();
  SpawnSpecialOffer();
  SpawnPromotions();
  SpawnSingularBoosters();
  SpawnMedalOffers();
  SpawnRewardBoosters();
  SpawnRewardMedal();
  UpdateFreeMark();
  OnUpdated();
}

void Shop::ImpressionsAll() {
  if (rewardBooster) rewardBooster->ImpressionAD();
  if (rewardGems) rewardGems->ImpressionAD();
  for (const Object* section : {specialOfferHolder, medalOffersHolder}) {
    if (!section) continue;
    for (ShopEntryBase* entry : section->GetComponentsInChildren<ShopEntryBase>()) entry->ImpressionIAP();
  }
}

bool Shop::IsShopItemOwned(const ShopItem& item) {
  int oneTime = 0;
  int held = 0;
  for (const auto* rows : {&item.bundleItems, &item.additionalItems}) {
    for (const ShopBundleItem& row : *rows) {
      oneTime += DataBase::IsOneTimeUsed(row.itemID);
      held += LocalSaveLoad::data->player.inventory.ContainsItem(row.itemID);
    }
  }
  // Integer division rounds the threshold down: 5 one-time rows need 5 * 2 / 3 = 3, and a single
  // one gives 0, which max raises to 1. A bundle without one-time items never counts as owned.
  return oneTime > 0 && held >= std::max(oneTime * 2 / 3, 1);
}

Template Shop::FindSpecialOfferTemplate(std::string_view id, std::string_view fallback) const {
  // The whole list is searched for the id before the fallback gets its turn, so the order of the
  // templates does not matter there. If neither is found, the first template serves.
  for (std::string_view wanted : {id, fallback}) {
    for (const OfferTemplate& candidate : specialOfferTemplates) {
      if (candidate.specificBundle == wanted) return candidate.tile;
    }
  }
  Log::Warning("No special offer template for {}", id);
  return ElementOrDefault(specialOfferTemplates, 0).tile;
}

void Shop::ClearHolder(Object* holder) {
  if (!holder) return;
  for (ShopEntryBase* entry : holder->GetComponentsInChildren<ShopEntryBase>()) entry->object().SetActive(false);
}

void Shop::ClearAllHolders() {
  SetActiveIfPresent(noSpecialOfferPanel, false);
  for (Object* section : {specialOfferHolder, promotionsHolder, singularBoostersHolder, medalOffersHolder}) {
    ClearHolder(section);
  }
}

void Shop::ShopDB_OnNoSpecialOfferRemaining() {
  ClearHolder(specialOfferHolder);
  SetActiveIfPresent(noSpecialOfferPanel, true);
}

void Shop::SpawnSpecialOffer() {
  const std::string& id = LocalSaveLoad::data->shopInfo.currentSpecialOffer;
  const ShopItem* offer = Catalogue().FindSpecialOffer(id);
  // An empty saved id, which OfferSelected writes when no offer remains, also finds nothing and
  // ends here.
  if (!offer) return SetActiveIfPresent(noSpecialOfferPanel, true);

  // Tiles already in the pool were made from an earlier template, so they must go before the
  // template changes, or Fetch could hand one out for this offer.
  specialOffersPool.Clear();
  specialOffersPool.entryTemplate = FindSpecialOfferTemplate(id);
  if (auto* entry = FetchEntry<SpecialOffer>(specialOffersPool, id)) {
    entry->InitialiseSpecialOffer(Catalogue().generateBundle(*offer), id == ShopDB::kEventOfferId);
  }
}

void Shop::SpawnPromotions() {
  currentPromotions.clear();
  const bool anySpecial = SpawnSpecialPromotions();

  for (const ShopItem& item : Catalogue().cosmeticPromotions) {
    // Only sets are hidden once owned; the other cosmetic promotions use the plain tile and skip
    // that check.
    if (!item.isCosmeticSet) {
      SpawnPromotion(promotionsPool, item);
    } else if (!IsShopItemOwned(item)) {
      SpawnPromotion(cosmeticPromotionsPool, item);
    }
  }
  for (const ShopItem& item : Catalogue().mechanicPromotions) SpawnPromotion(promotionsPool, item);
  for (const ShopItem& item : Catalogue().toolSkinPromotions) {
    if (!IsShopItemOwned(item)) SpawnPromotion(toolSkinPromotionsPool, item);
  }
  SetActiveIfPresent(noPromotionPanel, !anySpecial && currentPromotions.empty());
}

bool Shop::SpawnSpecialPromotions() {
  specialPromotionPool.Clear();
  int shown = 0;
  for (const ShopItem& item : Catalogue().specialPromotions) {
    // The first test looks at recorded store purchases, the second at the inventory; either one
    // hides the offer.
    if (ShopDB::OwnedOffer(item) || IsShopItemOwned(item)) continue;
    // The pool was emptied above and Fetch leaves its tiles active, so the next Fetch instantiates
    // from this template instead of reusing another offer's tile.
    specialPromotionPool.entryTemplate = FindSpecialOfferTemplate(item.bundleId, kDefaultPromotion);
    auto* entry = FetchEntry<SpecialOffer>(specialPromotionPool, item.bundleId);
    if (!entry) continue;
    entry->InitialiseSpecialOffer(Catalogue().generateBundle(item), false);
    // The special tiles share promotionsHolder with the ordinary ones; indices 0, 1, 2 and so on
    // put them at the front.
    entry->object().SetSiblingIndex(shown++);
    if (!spawnAllSpPromotion) break;
  }
  return shown > 0;
}

void Shop::SpawnPromotion(EntryPool& pool, const ShopItem& item) {
  // Checked before fetching, so that a purchased promotion does not leave an active tile without
  // content.
  if (LocalSaveLoad::data->shopInfo.PromotionPurchased(item.bundleId)) return;
  auto* entry = FetchEntry<Promotion>(pool, item.bundleId);
  if (!entry) return;
  currentPromotions.push_back(entry);
  entry->InitialisePromotion(Catalogue().generateBundle(item));
}

void Shop::SpawnSingularBoosters() {
  for (const ShopItem& item : Catalogue().singleConsumableBoosters) {
    if (item.costHardCurrency <= 0) continue;
    auto* entry = FetchEntry<SingularBooster>(singularBoostersPool, item.bundleId);
    if (entry) entry->InitialiseSingularBooster(Catalogue().generateBundle(item));
  }
}

void Shop::SpawnMedalOffers() {
  const std::vector<ShopItem>& offers = Catalogue().medalOffers;
  // The position counts the skipped packs too, because MedalOffer uses it as an index into
  // currencyOfferImages. If pack 1 of 0 to 2 is not sold in the store, the last tile still gets 2.
  for (int position = 0; position < Count(offers); ++position) {
    if (!offers[position].isIAP) continue;
    auto* entry = FetchEntry<MedalOffer>(medalOffersPool, offers[position].bundleId);
    if (entry) entry->InitialiseMedalOffer(Catalogue().generateBundle(offers[position]), position);
  }
}

}  // namespace potluck
