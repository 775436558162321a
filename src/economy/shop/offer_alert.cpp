/*
 * Copies the shop's countdown text into the badge whenever the timer updates and the badge is
 * active.
 */
#include "economy/shop/offer_alert.h"

#include "economy/shop/shop_refresh_manager.h"
#include "engine/ui/text.h"

namespace potluck {

void OfferAlert::Awake() {
  ShopRefreshManager::OnTimerUpdate.Add(this, [this](const std::string& text) {
    if (timer && object().activeSelf()) timer->text = text;
  });
}

}  // namespace potluck
