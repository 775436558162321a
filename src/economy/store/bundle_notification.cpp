/*
 * Shows a limited bundle's badge with a running clock, and opens a page for a bundle that has just
 * become active. Running out and being granted both end the badge through the same method, which
 * also drops the bundle from the save.
 */
#include "economy/store/bundle_notification.h"

#include "economy/shop/bundle.h"
#include "economy/store/bundle_countdown.h"
#include "economy/store/limited_bundle_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pages/ui_page_base.h"
#include "services/save/local_save_load.h"

namespace potluck {

void BundleNotification::Awake() {
  Bundle::OnBundleGranted.Add(this, [this](const Bundle& granted) {
    // Compares addresses, so the grant must be of the very bundle object that the badge holds.
    if (&granted == thisActiveBundle.bundle) Retire();
  });
}

void BundleNotification::Init(const ActiveBundle& bundle, DateTime expiry) {
  thisActiveBundle = bundle;
  expireTime = expiry;
  if (bundleImage && bundle.bundle) bundleImage->sprite = bundle.bundle->icon;
  // Until this is set, `Update` leaves the badge alone.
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
  // Removes every saved entry of this bundle, whatever its start time.
  std::erase_if(LocalSaveLoad::data->bundles.activeBundles,
                [this](const ActiveBundle& each) { return each.bundle == thisActiveBundle.bundle; });
  initalised = false;
  object().Destroy();
}

void BundleObtained::BundleManager_OnBundleActivated(const ActiveBundle& bundle) {
  // Kept for `SeeNow`, which opens the bundle's own page from it.
  thisBundle = bundle;
  if (page) page->OpenPage();
}

void BundleObtained::SeeNow() {
  if (bundlePage) bundlePage->OpenBundlePage(thisBundle);
}

}  // namespace potluck
