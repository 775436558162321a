/*
 * Builds the store page from the catalogue and keeps it up to date. Store::Awake empties the
 * shelves, fills them through UpdateStore, then subscribes so that a newly activated bundle runs
 * UpdateStore again and a granted limited bundle loses its tile. UpdateStore only ever adds: the
 * lists of what already has a tile are its memory, so it can run repeatedly without doubling a
 * shelf. Each StoreBundle tile keeps a copy of its active bundle and refreshes its own countdown
 * every frame.
 */
#include "economy/store/store.h"

#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "economy/items/upgrade_component.h"
#include "economy/shop/bundle.h"
#include "economy/shop/bundle_manager.h"
#include "economy/store/bundle_countdown.h"
#include "economy/store/store_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// Two records stand for the same bundle when they point at the same Bundle, whatever their start
// times.
bool Names(const ActiveBundle& active, const Bundle* bundle) { return active.bundle == bundle; }

}  // namespace

void Store::Awake() {
  // UpdateStore never clears a shelf, so children placed there in the scene would otherwise stay
  // beside the built tiles.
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
  std::vector<ActiveBundle>& activeBundles = LocalSaveLoad::data->bundles.activeBundles;
  // A catalogue bundle not yet in the saved list is activated now, by server time. One already
  // listed is passed over and so keeps its original start.
  for (Bundle* bundle : consumablesDB->bundles) {
    if (!bundle || std::ranges::any_of(activeBundles, [bundle](const auto& each) { return Names(each, bundle); })) {
      continue;
    }
    activeBundles.push_back({bundle, static_cast<int>(PlayFabData::serverTime->unixSeconds())});
  }

  for (const ActiveBundle& active : activeBundles) {
    if (!active.bundle ||
        std::ranges::any_of(storeBundles, [&](const auto& shown) { return Names(shown.first, active.bundle); })) {
      continue;
    }
    // One that has just become active has no end yet.
    if (active.bundle->limitedBundle) active.bundle->expireTime = active.bundle->ExpiryFrom(active.unixTimeStart);
    Object* tile = bundleParent ? Instantiate(storeBundlePrefab, bundleParent) : nullptr;
    StoreBundle* shown = tile ? tile->GetComponent<StoreBundle>() : nullptr;
    // The bundle is listed only once its tile exists, so a later call tries again after a failure
    // here.
    if (!shown) continue;
    tile->name = active.bundle->bundleId;
    shown->SetBundle(active);
    storeBundles.emplace_back(active, shown);
  }

  if (iAPDB) {
    // Packs are compared by product reference, because the lists hold copies whose addresses would
    // never match.
    const auto shown = [](const std::vector<IAPDB::IAP>& list, const IAPDB::IAP& pack) {
      return std::ranges::any_of(list, [&](const IAPDB::IAP& each) { return each.refrenceID == pack.refrenceID; });
    };
    // Gems and coins each go to their own shelf; a pack of another currency type gets no tile
    // here.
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

  // Tools that share one upgrade component yield a single tile, since the component and not the
  // tool is what gets listed.
  for (const ToolData* tool : DataBase::instance->levelDesignData->toolsList) {
    UpgradeComponent* component = tool && tool->upgradable ? tool->upgradeComponent : nullptr;
    if (!component || Contains(storeUpgradeComponents, component)) continue;
    if (StoreItem* tile = MakeItem(upgradeComponentParent, component->itemID())) tile->SetUpgradeComponent(*component);
    storeUpgradeComponents.push_back(component);
  }
}

void Store::UpdatePromotions(const ActiveBundle& bundle) {
  // The entry has to go together with its tile: UpdateStore takes a listed bundle as already
  // shown.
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
  if (bundleName) bundleName->text = bundle.bundle->locName();
  // Only a limited bundle runs out, so the countdown label is hidden for the others, and Update
  // skips them too.
  if (timer) timer->object().SetActive(bundle.bundle->limitedBundle);
}

// The name stays in its own label whether or not a countdown stands under it, so that the names of a shelf are alike.
void StoreBundle::Update() {
  if (!thisBundle.bundle || !timer || !thisBundle.bundle->limitedBundle) return;
  timer->text = TickBundle(*thisBundle.bundle, "");
}

}  // namespace potluck
