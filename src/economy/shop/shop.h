#pragma once

#include <string>
#include <vector>

#include "economy/shop/entry_pool.h"
#include "economy/shop/shop_item.h"
#include "engine/core/core.h"

namespace potluck {

class MedalOffer;
class Promotion;
class ScrollView;
class SingularBooster;

// The shop page: the special offer, promotions, boosters, gem packs, and two entries that are free for a video.
class Shop : public Component {
 public:
  static constexpr const char* kDefaultOffer = "DEFAULT";
  static constexpr const char* kDefaultPromotion = "DEFAULTPROMOTION";

  // A tile with a SpecialOffer, made for one offer id or as one of the two defaults.
  struct OfferTemplate {
    std::string specificBundle;
    Template tile;
  };

  static inline StaticEvent<> OnUpdated;

  // Set by the scene.
  bool spawnAllSpPromotion = true;  // or only the first
  Ref<Object> noSpecialOfferPanel, noPromotionPanel;
  Ref<Object> specialOfferHolder, promotionsHolder, singularBoostersHolder, medalOffersHolder;
  std::vector<OfferTemplate> specialOfferTemplates;
  Template promotionTemplate, cosmeticPromotionTemplate, toolSkinPromotionTemplate;
  Template singularBoosterTemplate, medalOfferTemplate;
  Ref<SingularBooster> rewardBooster;
  Ref<MedalOffer> rewardGems;
  Ref<ScrollView> scroller;
  Ref<Object> freeMark;  // points at the free entries while they are out of sight

  std::vector<Ref<Promotion>> currentPromotions;

  void ActivateListeners();
  void InitaliseShop();
  bool isInitialized() const { return _initialized; }
  void UpdateShop();
  void ImpressionsAll();

  // The free entries: `count` charges more, or fewer, up to the entry's maximum.
  void ChargeRewardBooster(int count);
  void ChargeRewardGems(int count);
  static bool HasFreeCharges();
  void UpdateFreeMark();

  // The player holds two thirds of its one-time items, and at least one.
  static bool IsShopItemOwned(const ShopItem& item);

 private:
  Template FindSpecialOfferTemplate(std::string_view id, std::string_view fallback = kDefaultOffer) const;
  static void ClearHolder(Object* holder);
  void ClearAllHolders();
  void ShopDB_OnNoSpecialOfferRemaining();

  void SpawnSpecialOffer();
  void SpawnPromotions();
  bool SpawnSpecialPromotions();
  void SpawnPromotion(EntryPool& pool, const ShopItem& item);
  void SpawnSingularBoosters();
  void SpawnMedalOffers();

  void SpawnRewardBoosters();
  void SpawnRewardMedal();
  void RewardBooster_OnRewardAdsCalled(bool succeed);
  void RewardGems_OnRewardAdsCalled(bool succeed);

  std::vector<ShopItem> rewardBoosterItems;
  EntryPool specialOffersPool, specialPromotionPool, promotionsPool, cosmeticPromotionsPool, toolSkinPromotionsPool;
  EntryPool singularBoostersPool, medalOffersPool;
  bool _initialized = false;
};

}  // namespace potluck
