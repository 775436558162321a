/*
 * Prunes the save's active bundle entries against server time in one pass; a limited bundle that
 * is still running gets its expiry time and joins bundlesSpawned.
 */
#include "economy/shop/bundle_manager.h"

#include "economy/shop/bundle.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {

void BundleManager::UpdateActiveBundles() {
  const auto hasLapsed = [this](const LocalSaveLoad::ActiveBundle& entry) {
    Bundle* bundle = entry.bundle;
    // An entry whose bundle pointer is null is dropped too.
    if (!bundle) return true;
    if (!bundle->limitedBundle || Contains(bundlesSpawned, bundle)) return false;

    const DateTime end = bundle->ExpiryFrom(entry.unixTimeStart);
    if (*PlayFabData::serverTime >= end) return true;
    bundle->expireTime = end;
    bundlesSpawned.push_back(bundle);
    return false;
  };
  std::erase_if(LocalSaveLoad::data->bundles.activeBundles, hasLapsed);
}

}  // namespace potluck
