// The tables of the shop, the market, cosmetics and rewards.
#include <algorithm>

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/items/consumables_db.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/login_reward_db.h"
#include "economy/shop/shop_db.h"
#include "foundation/data/data_base.h"
#include "foundation/data/economy_tables.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "services/title_data/play_fab_title_consumer.h"
#include "services/title_data/table_reading.h"

namespace potluck {
namespace {

// ---- The shop ----

struct OfferKind {
  // The bundleType of a shop row must equal this text exactly, case included, for AddOffer to
  // place the row.
  std::string_view bundleType;
  // A pointer to member, so the same array tells ApplyShopJSON which lists to empty and AddOffer
  // which list to fill. A new kind needs only a new entry in kOfferKinds.
  std::vector<ShopItem> ShopDB::* list;
  bool isCosmeticSet = false;
  bool isEventPack = false;
  bool isToolSkinSet = false;
};

// Two kinds may share a list and differ only in flags: a "SPECIAL CHARACTER SET" row lands in
// specialOffers beside the "SPECIAL" ones, but with isCosmeticSet on.
constexpr OfferKind kOfferKinds[] = {
    {"GEMS", &ShopDB::medalOffers},
    {"BOOSTERS", &ShopDB::singleConsumableBoosters},
    {"SPECIAL", &ShopDB::specialOffers},
    {"SPECIAL CHARACTER SET", &ShopDB::specialOffers, true},
    {"EVENT SPECIAL", &ShopDB::eventOffers, true, true},
    {"PROMOTION", &ShopDB::mechanicPromotions},
    {"COSMETIC PROMOTION", &ShopDB::cosmeticPromotions},
    {"CHARACTER SET", &ShopDB::cosmeticPromotions, true},
    {"SPECIAL PROMOTION", &ShopDB::specialPromotions},
    {"TOOL SKIN SET", &ShopDB::toolSkinPromotions, false, false, true},
};

// Keeps just the id and amount of each row; any price the row carries is dropped.
std::vector<ShopBundleItem> ItemsOf(const std::vector<CostReward>& rows) {
  std::vector<ShopBundleItem> items;
  items.reserve(rows.size());
  for (const CostReward& row : rows) items.push_back({row.itemID, row.itemAmount});
  return items;
}

// Fills what depends on the row alone. The three set and pack flags depend on the kind, so
// AddOffer sets them afterwards.
ShopItem OfferOf(const ShopEconomyData::ShopValueEconomyData& row) {
  ShopItem offer;
  // Holds because ApplyShopJSON passes on active rows only.
  offer.isActive = true;
  offer.bundleId = row.bundleId;
  offer.bundleName = row.bundleName;
  offer.visibleBonus = row.visibleBonus;
  offer.costSoftCurrency = row.cost.tokens;
  offer.costHardCurrency = row.cost.gems;
  offer.softCurrency = row.containCoin;
  offer.hardCurrency = row.containGem;
  offer.durationHours = row.bundleDuration;
  offer.replaceText = row.replaceDurationText;
  offer.bundleItems = ItemsOf(row.contains);
  offer.additionalItems = ItemsOf(row.additions);
  // Zero and the -1 of an empty cell both mean that the offer isn't sold for real money, and
  // iapProduct then stays unset, which AddOffer tests.
  offer.isIAP = row.cost.iapProduct.iapPrice > 0;
  if (offer.isIAP) {
    offer.iapProduct = row.cost.iapProduct;
    // Rounds to whole hundredths to shed float noise: 4.9900002 becomes 499, then 4.99.
    offer.iapProduct->iapPrice = static_cast<float>(RoundToInt(row.cost.iapProduct.iapPrice * 100)) / 100;
  }
  return offer;
}

void AddOffer(ShopDB& shop, const ShopEconomyData::ShopValueEconomyData& row) {
  ShopItem offer = OfferOf(row);
  // Comes before the kind is looked up, so the product of a row with an unknown bundle type is
  // still listed, though its offer is not.
  if (offer.iapProduct) shop.iapProducts.push_back(*offer.iapProduct);
  const OfferKind* kind = std::ranges::find(kOfferKinds, row.bundleType, &OfferKind::bundleType);
  if (kind == std::end(kOfferKinds)) return;
  offer.isCosmeticSet = kind->isCosmeticSet;
  offer.isEventPack = kind->isEventPack;
  offer.isToolSkinSet = kind->isToolSkinSet;
  (shop.*kind->list).push_back(std::move(offer));
}

// ---- The market ----

std::vector<ItemUnlockRequirement> MarketPrice(const CostReward& cost) {
  // An empty list stands for a free item. Otherwise one price is taken, coins before gems, the
  // reverse of UpsellOf: tokens -1 and gems 50 give 50 gems, while tokens 200 and gems 50 give 200
  // coins. With neither given, a single default requirement is returned, so the result still
  // differs from that of a free item.
  if (cost.free) return {};
  if (IsGiven(cost.tokens)) return {{ItemType::Coin, cost.tokens}};
  if (IsGiven(cost.gems)) return {{ItemType::Gem, cost.gems}};
  return {ItemUnlockRequirement()};
}

// ---- Cosmetics ----

// Of several prices, gems go before coins and coins before the store.
UpsellCondition UpsellOf(const CostReward& cost) {
  // Each later test overwrites the type, so the order of the three blocks is the ranking. The
  // amounts of the lower ranks stay filled in: a store price of 0.99 with 200 tokens and gems at
  // -1 gives type Coin, tokenPrice 200 and iapPrice "0.99".
  UpsellCondition upsell;
  if (cost.iapProduct.iapPrice > 0) {
    upsell.type = ItemType::IAP;
    // Seven significant digits are about what a float holds, so 0.99 prints as "0.99" without a
    // tail of noise.
    upsell.iapPrice = Format("{:.7g}", cost.iapProduct.iapPrice);
  }
  if (cost.tokens > 0) {
    upsell.type = ItemType::Coin;
    upsell.tokenPrice = cost.tokens;
  }
  if (cost.gems > 0) {
    upsell.type = ItemType::Gem;
    upsell.gemPrice = cost.gems;
  }
  return upsell;
}

// Variants are matched to table rows by position, not by id; ApplySection even writes the id from
// the row.
struct CosmeticSection {
  std::vector<Unlockable*> variants;
  // When true, a coupon condition is added even if the row names no coupon item.
  bool alwaysCostsCoupons;
};

// In the table's order: hair, emotions, cloth, head skins.
std::array<CosmeticSection, 4> SectionsOfSet(const CosmeticDB& catalogue, int set) {
  // A set the catalogue lacks gives a null part and so an empty list, which ApplySection passes
  // over.
  const auto variantsOf = [](CosmeticData* part) { return part ? part->variants() : std::vector<Unlockable*>(); };
  CosmeticHeadData* head = ElementOrDefault(catalogue.headDatas, set);
  // The head supplies both the first section and the last, its variants and its skins, so the
  // order here has to follow the table and not the catalogue.
  return {{{variantsOf(head), true},
           {variantsOf(ElementOrDefault(catalogue.faceDatas, set)), true},
           {variantsOf(ElementOrDefault(catalogue.bodyDatas, set)), false},
           {head ? head->skins() : std::vector<Unlockable*>(), false}}};
}

void ApplySection(const CosmeticSection& section, const AvatarCosmeticEconomyData::CosmeticValuesEconomy& table,
                  const ConsumablesDB& items, ShopDB& shop) {
  // Stops at the shorter of the two lists: with 5 variants and 3 rows, the last 2 variants keep
  // the values they had.
  for (int i = 0; InRange(section.variants, i) && InRange(table.values, i); ++i) {
    const auto& row = table.values[i];
    Purchasable& variant = *section.variants[i];
    variant.itemID = row.variantID;
    variant.iapProduct = row.unlockCost.iapProduct;
    variant.upsellCondition = UpsellOf(row.unlockCost);
    if (row.unlockCost.iapProduct.iapPrice > 0) shop.iapProducts.push_back(row.unlockCost.iapProduct);
    // Emptied first so that applying the table again replaces the coupon condition instead of
    // adding a second one.
    variant.purchaseConditions.clear();
    if (section.alwaysCostsCoupons || !row.unlockItemID.empty()) {
      variant.purchaseConditions.push_back(
          {ItemType::Coupon, row.unlockItemQuantity, items.returnCoupon(row.unlockItemID)});
    }
  }
}

// Returns the asset it changed, or null when no skin has the row's id. The caller stores either,
// so the skins of a tool keep the positions of the table's rows.
ToolSkinData* ApplyToolSkin(const KitchenCosmeticEconomyData::KitchenCosmeticEconomy& row,
                            const std::vector<ToolSkinData*>& skins, const ConsumablesDB& items) {
  const auto found = std::ranges::find(skins, row.itemID, &ToolSkinData::itemID);
  if (found == skins.end()) return nullptr;
  ToolSkinData& skin = **found;
  skin.bonus = row.bonus;

  // A reference into the skin, so the assignment and the erasing below change the skin itself.
  std::vector<ItemUnlockRequirement>& price = skin.GetToolSkin().purchaseConditions;
  UpgradeComponent* component = items.returnUpgradeComponent(row.unlockItemID);
  // All three parts are listed and those without a positive cost are then erased. Unlike a market
  // price, several can remain: 5 components, gems -1 and 200 tokens leave the components and the
  // coins. An unknown component gets cost 0, so it is erased too and no requirement is left
  // pointing at null.
  price = {{ItemType::UpgradeComponent, component ? row.unlockItemAmount : 0, nullptr, component},
           {ItemType::Gem, row.unlockCost.gems},
           {ItemType::Coin, row.unlockCost.tokens}};
  std::erase_if(price, [](const ItemUnlockRequirement& part) { return part.cost <= 0; });
  return &skin;
}

// ---- The cats ----

template <class Reward>
bool ApplyCatTable(CatRewardTable<Reward>& cat, std::string_view name, std::string_view text,
                   const ConsumablesDB& items) {
  const auto table = ReadTable<CatEconomyData>(name, text);
  if (!table) return false;
  // Reset only after the table has been read, so a damaged one leaves the cat's former rewards in
  // place. The total must start at 0 to equal the sum of the rows: rates of 10, 30 and 60 make
  // 100.
  cat.totalSpawnRate = 0;
  cat.allData.clear();
  for (const CatInformation& row : table->informations) {
    cat.totalSpawnRate += row.spawnRate;
    cat.allData.push_back({{items.returnPurchasable(row.item), row.amount, row.spawnRate, row.cooldown}});
  }
  return true;
}

}  // namespace

bool PlayFabTitleConsumer::ApplyShopJSON() {
  const auto table = ReadTable<ShopEconomyData>("shop", localTitleData->ShopJSON);
  if (!table) return false;
  // All lists are emptied before any row is added, since kinds share lists and clearing one later
  // would drop offers just placed. Reading the table comes first, so a failure keeps the current
  // shop.
  for (const OfferKind& kind : kOfferKinds) (shopDB->*kind.list).clear();
  for (const auto& type : table->types) {
    for (const auto& row : type.values) {
      if (row.active) AddOffer(*shopDB, row);
    }
  }
  GetPromotionRefreshId();  // the shop counts as received when that is answered
  return true;
}

bool PlayFabTitleConsumer::ApplyMarketBoardJSON() {
  const auto table = ReadTable<MarketBoardEconomyData>("market", localTitleData->MarketBoardJSON);
  if (!table) return false;
  consumablesDB->allMarketItems.clear();
  for (const auto& row : table->items) {
    const CostReward& goods = row.data;
    // Rows without an item id are skipped, whereas an id that matches no item ends the step with
    // false.
    if (goods.itemID.empty()) continue;
    const Purchasable* original = consumablesDB->returnPurchasable(goods.itemID);
    if (!original) return DataError("market", "no item has the id " + goods.itemID);

    // The listing's category, amount and price go on the object that Copy() returns. Its address
    // is kept in allMarketItems, so it has to live as long as that list.
    Purchasable& item = original->Copy();
    item.category = row.category;
    item.amountSelling = goods.itemAmount;
    item.purchaseConditions = MarketPrice(row.cost);
    consumablesDB->allMarketItems.push_back({&item, goods.itemID, goods.itemAmount, row.spawnRate, row.videoAd});
  }
  // Sets the flag and returns true in one step; the failing paths above leave the flag as it was.
  return marketBoardRecieved = true;
}

bool PlayFabTitleConsumer::ApplyAvatarCosmeticsJSON() {
  const auto table = ReadTable<AvatarCosmeticEconomyData>("cosmetics", localTitleData->AvatarCosmeticsJSON);
  if (!table) return false;
  for (int set = 0; set < Count(table->cosmeticSets); ++set) {
    const auto& rows = table->cosmeticSets[set].sections;
    const auto sections = SectionsOfSet(*cosmeticDB, set);
    // Guards the rows[i] below, which is indexed up to the four sections. Further sections in the
    // table are ignored.
    if (rows.size() < sections.size()) return DataError("cosmetics", Format("set {} lacks sections", set));
    for (int i = 0; i < Count(sections); ++i) ApplySection(sections[i], rows[i], *consumablesDB, *shopDB);
  }
  return avatarCosmeticsRecieved = true;
}

// The flag takes the result itself, so a failed read also turns it false.
bool PlayFabTitleConsumer::ApplyDailyCatJSON() {
  return dailyCatReceived =
             ApplyCatTable(*DataBase::instance->dailyCat, "daily cat", localTitleData->DailyCatJSON, *consumablesDB);
}

bool PlayFabTitleConsumer::ApplyAdCatJSON() {
  return adCatReceived = ApplyCatTable(*DataBase::instance->adCat, "ad cat", localTitleData->AdCatJSON, *consumablesDB);
}

bool PlayFabTitleConsumer::ApplyKitchenCosmeticsJSON() {
  const auto table = ReadTable<KitchenCosmeticEconomyData>("tool skins", localTitleData->KitchenCosmeticsJSON);
  if (!table) return false;
  const std::vector<ToolSkinData*> skins = LoadAllAssets<ToolSkinData>("ToolSkinsData");
  for (const auto& set : table->kitchenSets) {
    for (ToolData* tool : designData->toolsList) {
      if (!tool || tool->uniqueID != set.toolId) continue;
      // Cleared only for a tool the table names, so the others keep their skins. If two sets name
      // the same tool, the later one wins.
      tool->skins.clear();
      for (const auto& row : set.values) tool->skins.push_back(ApplyToolSkin(row, skins, *consumablesDB));
    }
  }
  return true;
}

bool PlayFabTitleConsumer::ApplyLoginRewardJSON() {
  const auto table = ReadTable<LoginRewardEconomyData>("login rewards", localTitleData->LoginRewardJSON);
  if (!table) return false;
  LoginRewardDB& calendar = *DataBase::instance->loginRewardDB;
  calendar.version = table->version;
  calendar.weeks.clear();
  for (const auto& week : table->weeks) {
    // The reference is valid only until weeks grows again, so the days are filled in before the
    // next week is added.
    std::vector<LoginRewardData>& days = calendar.weeks.emplace_back().rewards;
    for (const auto& day : week.rewards) days.push_back({day.gems, day.coins, day.items, day.exclusive});
  }
  return true;
}

}  // namespace potluck
