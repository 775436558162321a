#include "economy/store/store.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "economy/shop/bundle.h"
#include "economy/shop/bundle_manager.h"
#include "economy/shop/shop_db.h"
#include "economy/store/iap_purchaser.h"
#include "economy/store/purchase_check.h"
#include "economy/store/store_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr const char* kExpired = "EXPIRED";

auto& ActiveBundles() { return LocalSaveLoad::data->bundles.activeBundles; }

bool Names(const ActiveBundle& active, const Bundle* bundle) { return active.bundle == bundle; }

// The bundle's own copy of the clock, for the tiles and the page to agree.
std::string TickBundle(Bundle& bundle, const std::string& whenNotLimited) {
  if (!bundle.limitedBundle) return whenNotLimited;
  const std::optional<std::string> left = BundleCountdown(bundle.expireTime);
  if (!left) bundle.expired = true;
  return left.value_or(kExpired);
}

}  // namespace

std::optional<std::string> BundleCountdown(DateTime expiry) {
  const TimeSpan left = expiry - *PlayFabData::serverTime;
  if (left <= TimeSpan()) return std::nullopt;
  return Format("{:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
}

// The store page.

void Store::Awake() {
  for (Object* shelf :
       {bundleParent, softCurrencyParent, hardCurrencyParent, consumableBoosterParent, upgradeComponentParent}) {
    if (shelf) shelf->DestroyChildren();
  }
  UpdateStore();
  BundleManager::OnBundleActivated.Add(this, &Store::UpdateStore);
  BundleManager::OnLimitedBundleGranted.Add(this, &Store::UpdatePromotions);
}

// Named after what it sells, for finding it.
StoreItem* Store::MakeItem(Object* shelf, std::string_view name) {
  Object* tile = shelf ? Instantiate(storeItemPrefab, shelf) : nullptr;
  if (!tile) return nullptr;
  tile->name = name;
  return tile->GetComponent<StoreItem>();
}

void Store::UpdateStore() {
  if (!consumablesDB) return Log::Error("The store has no catalogue");
  for (Bundle* bundle : consumablesDB->bundles) {
    if (!bundle || std::ranges::any_of(ActiveBundles(), [bundle](const auto& each) { return Names(each, bundle); })) {
      continue;
    }
    ActiveBundles().push_back({bundle, static_cast<int>(PlayFabData::serverTime->unixSeconds())});
  }

  for (const ActiveBundle& active : ActiveBundles()) {
    if (!active.bundle ||
        std::ranges::any_of(storeBundles, [&](const auto& shown) { return Names(shown.first, active.bundle); })) {
      continue;
    }
    // One that has just become active has no end yet.
    if (active.bundle->limitedBundle) active.bundle->expireTime = active.bundle->ExpiryFrom(active.unixTimeStart);
    Object* tile = bundleParent ? Instantiate(storeBundlePrefab, bundleParent) : nullptr;
    StoreBundle* shown = tile ? tile->GetComponent<StoreBundle>() : nullptr;
    if (!shown) continue;
    tile->name = active.bundle->bundleId;
    shown->SetBundle(active);
    storeBundles.emplace_back(active, shown);
  }

  if (iAPDB) {
    const auto shown = [](const std::vector<IAPDB::IAP>& list, const IAPDB::IAP& pack) {
      return std::ranges::any_of(list, [&](const IAPDB::IAP& each) { return each.refrenceID == pack.refrenceID; });
    };
    for (const IAPDB::IAP& pack : iAPDB->currencyIAP) {
      if (pack.currencyType == CurrencyType::Gems && !shown(hardCurrencyIAP, pack)) {
        if (StoreItem* tile = MakeItem(hardCurrencyParent, pack.refrenceID)) tile->SetHardCurrency(pack);
        hardCurrencyIAP.push_back(pack);
      } else if (pack.currencyType == CurrencyType::Coins && !shown(softCurrencyIAP, pack)) {
        if (StoreItem* tile = MakeItem(softCurrencyParent, pack.refrenceID)) tile->SetSoftCurrency(pack);
        softCurrencyIAP.push_back(pack);
      }
    }
  }

  for (ConsumableBooster* booster : consumablesDB->consumableBoostersDatas) {
    if (!booster || Contains(storeConsumableBoosters, booster)) continue;
    if (StoreItem* tile = MakeItem(consumableBoosterParent, booster->data.itemID)) tile->SetConsumableBooster(*booster);
    storeConsumableBoosters.push_back(booster);
  }

  for (const ToolData* tool : DataBase::instance->levelDesignData->toolsList) {
    UpgradeComponent* component = tool && tool->upgradable ? tool->upgradeComponent : nullptr;
    if (!component || Contains(storeUpgradeComponents, component)) continue;
    if (StoreItem* tile = MakeItem(upgradeComponentParent, component->itemID())) tile->SetUpgradeComponent(*component);
    storeUpgradeComponents.push_back(component);
  }
}

void Store::UpdatePromotions(const ActiveBundle& bundle) {
  std::erase_if(storeBundles, [&](const auto& shown) {
    if (!Names(shown.first, bundle.bundle)) return false;
    if (shown.second) shown.second->object().Destroy();
    return true;
  });
}

void StoreBundle::SetBundle(const ActiveBundle& bundle) {
  thisBundle = bundle;
  if (!bundle.bundle) return;
  if (icon) icon->sprite = bundle.bundle->icon;
  if (bundleName) {
    bundleName->text = bundle.bundle->locName();
    bundleName->object().SetActive(bundle.bundle->limitedBundle);
  }
}

void StoreBundle::Update() {
  if (!thisBundle.bundle || !timer) return;
  timer->text = TickBundle(*thisBundle.bundle, thisBundle.bundle->locName());
}

// Tiles.

void StoreItem::ShowUntimed() {
  if (timedObj) timedObj->SetActive(false);
  if (notTimedObj) notTimedObj->SetActive(true);
}

void StoreItem::SetPack(const IAPDB::IAP& pack, const Sprite& icon) {
  ShowUntimed();
  thisIAP = pack;
  if (notTimedIcon) notTimedIcon->sprite = icon;
  SetTextIfPresent(notTimedPrice, Format("£{}", pack.GBPCost));
  SetTextIfPresent(quantity, std::to_string(pack.amount));
}

void StoreItem::SetSoftCurrency(const IAPDB::IAP& pack) {
  isSoftCurrency = true;
  thisSoftCurrency = pack.softCurrency;
  SetPack(pack, pack.softCurrency ? pack.softCurrency->icon : Sprite());
}

void StoreItem::SetHardCurrency(const IAPDB::IAP& pack) {
  isHardCurrency = true;
  thisHardCurrency = pack.hardCurrency;
  SetPack(pack, pack.hardCurrency ? pack.hardCurrency->icon : Sprite());
}

void StoreItem::SetItem(const Purchasable& item) {
  ShowUntimed();
  if (notTimedIcon) notTimedIcon->sprite = item.GetImage();
  const ItemUnlockRequirement& price = item.storePurchaseCondition;
  if (price.type == ItemType::Coin && coins) {
    SetTextIfPresent(notTimedPrice, Format("<sprite={}> {}", coins->spriteSheetID, price.cost));
  } else if (price.type == ItemType::Gem && gems) {
    SetTextIfPresent(notTimedPrice, Format("<sprite={}> {}", gems->spriteSheetID, price.cost));
  }
  SetTextIfPresent(quantity, item.amountSelling > 1 ? std::to_string(item.amountSelling) : "");
}

void StoreItem::SetConsumableBooster(ConsumableBooster& booster) {
  isConsumableBooster = true;
  thisConsumableBooster = &booster;
  SetItem(booster.data);
}

void StoreItem::SetUpgradeComponent(UpgradeComponent& component) {
  isUpgradeComponent = true;
  thisUpgradeComponent = &component;
  if (InRange(component.upgradeComponentVars, 2)) SetItem(component.upgradeComponentVars[2]);
}

void StoreItem::OpenItem() {
  if (isSoftCurrency || isHardCurrency) return OnIAPStorePurchaseOpen(thisIAP);
  if (isConsumableBooster && thisConsumableBooster) return OnStoreItemOpen(thisConsumableBooster->data);
  if (!isUpgradeComponent || !thisUpgradeComponent || !InRange(thisUpgradeComponent->upgradeComponentVars, 2)) return;
  // The backend counts a component under the id of its first variant, whatever the pack.
  const auto& variants = thisUpgradeComponent->upgradeComponentVars;
  Purchasable& sold = variants[2].Copy();
  sold.itemID = variants[0].itemID;
  OnStoreItemOpen(sold);
}

// The currency pack page.

void Upsell::Awake() {
  StoreItem::OnIAPStorePurchaseOpen.Add(this, [this](const IAPDB::IAP& shown) {
    AssignUI(shown);
    if (page) page->OpenPage();
  });
}

void Upsell::AssignUI(const IAPDB::IAP& shown) {
  pack = shown;
  if (!costText) return;
  const std::string cost = Format("{0}", shown.GBPCost);
  if (shown.currencyType == CurrencyType::Coupon) {
    Localization::SetTermToObject(costText, "Upsell_Cost_Coupon");
    Localization::SetParameter(costText, "cost", cost);
  } else if (shown.currencyType == CurrencyType::Gems || shown.currencyType == CurrencyType::Coins) {
    const bool isGems = shown.currencyType == CurrencyType::Gems;
    const int sprite = isGems ? (gems ? gems->spriteSheetID : 1) : (coins ? coins->spriteSheetID : 0);
    Localization::SetTermToObject(costText, "Upsell_Cost_CoinGem");
    Localization::SetParameter(costText, "sprite", Format("<sprite={0}>", sprite));
    Localization::SetParameter(costText, "amount", Format("{0}", shown.amount));
    Localization::SetParameter(costText, "cost", cost);
  }
}

void Upsell::BuyPack() {
  if (!IapPurchaser::instance) return;
  ShopDB& catalogue = *DataBase::instance->shopDB;
  for (const ShopItem& offer : catalogue.medalOffers) {
    if (!offer.isIAP || !offer.iapProduct || offer.iapProduct->iapProductId != pack.refrenceID) continue;
    return IapPurchaser::instance->BuyBundle(catalogue.generateBundle(offer), BundleType::GEM);
  }
  Log::Warning("No gem pack of the shop sells {}", pack.refrenceID);
}

// The limited bundle page.

void LimitedBundleUI::Awake() {
  const auto open = [this](const ActiveBundle& bundle) { OpenBundlePage(bundle); };
  BundleNotification::OnBundleNotifcationPressed.Add(this, open);
  StoreBundle::OnStoreBundleOpen.Add(this, open);
}

void LimitedBundleUI::OpenBundlePage(const ActiveBundle& active) {
  thisBundle = active;
  Bundle* bundle = active.bundle;
  if (!bundle) return;
  if (purchaseCheck) {
    if (!priceItem_) priceItem_ = &Purchasable().Copy();  // lives as long as the device, as the dialog may
    priceItem_->purchaseConditions = bundle->purchaseConditions;
    purchaseCheck->AssignUI(priceItem_, nullptr, false);
  }
  SetTextIfPresent(title, bundle->locName());
  if (bundleImage) bundleImage->sprite = bundle->icon;
  SetTextIfPresent(description, bundle->bundleDescription);
  FillContents(*bundle);
  if (IapPurchaseButton) IapPurchaseButton->SetActive(bundle->iapPurchase);
  if (NonIapPurchaseButton) NonIapPurchaseButton->SetActive(!bundle->iapPurchase);
  if (page) page->OpenPage();
}

void LimitedBundleUI::FillContents(const Bundle& bundle) {
  std::vector<std::string> lines;
  if (bundle.grantAllLevels) lines.push_back("Unlock all Levels!");
  if (bundle.grantAllCosmetics) lines.push_back("Unlock all Cosmetics!");
  if (bundle.grantSoftCurrency) {
    for (const auto& coins : bundle.bundleSoftCurrencies) lines.push_back(Format("x{} Coins", coins.amount));
  }
  if (bundle.grantHardCurrency) {
    for (const auto& gems : bundle.bundleHardCurrencies) lines.push_back(Format("x{} Gems", gems.amount));
  }
  if (bundle.grantCoupons) {
    for (const Coupon* coupon : bundle.bundleCoupons) {
      if (coupon) lines.push_back(coupon->couponData.locName());
    }
  }
  if (bundle.grantUpgradeComponents) {
    for (const auto& part : bundle.bundleUpgradeComponents) {
      if (part.component) lines.push_back(Format("x{} {}", part.amount, part.component->GetName()));
    }
  }

  for (int i = 0; i < Count(contentSlots); ++i) {
    const PackageContentSlot& slot = contentSlots[i];
    const bool used = i < Count(lines);
    if (slot.content) {
      slot.content->object().SetActive(used);
      if (used) slot.content->text = lines[i];
    }
    if (slot.activeSlot) slot.activeSlot->SetActive(used);
  }
}

void LimitedBundleUI::PurchaseBundle() {
  if (thisBundle.bundle) thisBundle.bundle->PurchaseBundle();
}

void LimitedBundleUI::Update() {
  if (!thisBundle.bundle || !timer) return;
  timer->text = TickBundle(*thisBundle.bundle, "");
}

// The badge, and the popup of a new bundle.

void BundleNotification::Awake() {
  Bundle::OnBundleGranted.Add(this, [this](const Bundle& granted) {
    if (&granted == thisActiveBundle.bundle) Retire();
  });
}

void BundleNotification::Init(const ActiveBundle& bundle, DateTime expiry) {
  thisActiveBundle = bundle;
  expireTime = expiry;
  if (bundleImage && bundle.bundle) bundleImage->sprite = bundle.bundle->icon;
  initalised = true;
}

void BundleNotification::OnNotificationPressed() {
  if (alertNotification) alertNotification->SetActive(false);
  OnBundleNotifcationPressed(thisActiveBundle);
}

void BundleNotification::Update() {
  if (!initalised || !thisActiveBundle.bundle) return;
  const std::optional<std::string> left = BundleCountdown(expireTime);
  if (!left) return Retire();
  if (timer) timer->text = *left;
}

void BundleNotification::Retire() {
  std::erase_if(ActiveBundles(), [this](const ActiveBundle& each) { return Names(each, thisActiveBundle.bundle); });
  initalised = false;
  object().Destroy();
}

void BundleObtained::BundleManager_OnBundleActivated(const ActiveBundle& bundle) {
  thisBundle = bundle;
  if (page) page->OpenPage();
}

void BundleObtained::SeeNow() {
  if (bundlePage) bundlePage->OpenBundlePage(thisBundle);
}

}  // namespace potluck
