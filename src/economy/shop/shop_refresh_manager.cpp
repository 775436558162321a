/*
 * Drives the shop from a routine that waits until the shop is initialised and then ticks every
 * second. A tick handles a new day first, then the cooldown texts, the special offer and finally
 * the marks for free rewards. The day of the last refresh, the current offer and the time of its
 * purchase live in the saved shop info, so the state carries over between sessions.
 */
#include "economy/shop/shop_refresh_manager.h"

#include "economy/locks/feature_locker.h"
#include "economy/shop/medal_offer.h"
#include "economy/shop/promotion.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_db.h"
#include "economy/shop/singular_booster.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/localization/localization.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// The charge methods cap this at the entry's own maximum, so a refill need not know it.
constexpr int kFullCharge = 9999;

ShopDB& Catalogue() { return *DataBase::instance->shopDB; }
auto& Saved() { return LocalSaveLoad::data->shopInfo; }

// Whole days are counted into the hours: 2 days and 3 hours show as 51 hours.
std::string CountdownText(TimeSpan left) {
  return Localization::Countdown(static_cast<int>(left.totalHours()), left.minutes(), left.seconds());
}

// An event offer with priority always calls for a new assignment. Otherwise one is needed only if
// nothing was bought today and the saved offer has left the pool.
bool NeedsOfferAtStart() {
  if (Catalogue().IsAnyEventOfferPiror()) return true;
  const bool boughtToday =
      PlayFabData::serverTime->date() == DateTime::FromUnixSeconds(Saved().lastPurchaseUnix).date();
  return !boughtToday && !Catalogue().OfferIsInPool(Saved().currentSpecialOffer);
}

}  // namespace

void ShopRefreshManager::Awake() {
  shop->ActivateListeners();
  ShopDB::OnNoSpecialOfferRemaining.Add(this, &ShopRefreshManager::HideCountdown);
}

void ShopRefreshManager::Start() {
  if (promotionsCountdownHome) {
    promoCountdownHomeObj = promotionsCountdownHome->object().parent()->parent();
    promoCountdownHomeObj->SetActive(false);
  }
  if (NeedsOfferAtStart()) Catalogue().AssignNextSpecialOffer();
  StartRoutine(UpdatePerSecond());
}

Routine ShopRefreshManager::UpdatePerSecond() {
  co_await Until([this] { return shop->isInitialized(); });
  while (true) {
    // Ticks are skipped while the server time still has its default value, since the day check and
    // the countdowns depend on it.
    if (*PlayFabData::serverTime != DateTime()) Tick(*PlayFabData::serverTime);
    co_await RealSeconds(1);  // a second of the world's, which slow frames do not stretch
  }
}

void ShopRefreshManager::Tick(DateTime now) {
  // Today's midnight is compared with the last refresh. A refresh at 10:00 yesterday lies before
  // it and triggers a new one; the new stamp lies after it, so later ticks today do nothing. The
  // stamp is set first so that the save in `RefreshAll` includes it.
  if (now.date().unixSeconds() > Saved().lastRefreshUnix) {
    Saved().lastRefreshUnix = now.unixSeconds();
    RefreshAll();
    OnDailyRefreshed();
  }

  const TimeSpan untilMidnight = now.date().AddDays(1) - now;
  UpdateCooldownTexts(untilMidnight);
  SetAlert(kGeneralAlert, true);
  if (specialOfferCountdown) TickSpecialOffer(now, untilMidnight);

  SetAlert(kFreeRewardsAlert, Shop::HasFreeCharges());
  // Comes after the special offer's step, which may have switched the badge off; waiting free
  // charges switch it on again.
  if (Shop::HasFreeCharges()) SetBadge(true);
}

void ShopRefreshManager::RefreshAll() {
  if (promotionsCountdown && *LocalSaveLoad::isLoaded) Catalogue().refreshPromotions = true;
  shop->ChargeRewardBooster(kFullCharge);
  shop->ChargeRewardGems(kFullCharge);
  SetBadge(true);
  LocalSaveLoad::Save();
}

void ShopRefreshManager::ShowBundleNotification() { SetBadge(false); }

void ShopRefreshManager::UpdateCooldownTexts(TimeSpan left) {
  for (Promotion* promotion : shop->currentPromotions) {
    if (promotion) promotion->UpdateCooldown(left);
  }
  if (shop->rewardBooster) shop->rewardBooster->UpdateCooldown(left);
  if (shop->rewardGems) shop->rewardGems->UpdateCooldown(left);
}

void ShopRefreshManager::TickSpecialOffer(DateTime now, TimeSpan untilMidnight) {
  // After a purchase the shop rests until the day is over.
  const DateTime bought = DateTime::FromUnixSeconds(Saved().specialOfferPurchasedTime);
  if (now >= bought) {
    if (now.day() == bought.day()) {
      ShowCountdown(CountdownText(untilMidnight));
    } else {
      Catalogue().AssignNextSpecialOffer();
      // A purchase time ahead of now stands for "not bought". It makes the check above fail, so
      // the following ticks go on to the running offer.
      Saved().specialOfferPurchasedTime = now.AddDays(LocalSaveLoad::ShopInfo::kNotBoughtDays).unixSeconds();
    }
    return SetBadge(false);
  }

  const ShopItem* offer = Catalogue().FindSpecialOffer(Saved().currentSpecialOffer);
  if (!offer) return TickWithoutOffer(now);
  if (offer->bundleId != ShopDB::kStandardPackId) return TickTimedOffer(*offer, now);
  // The empty text clears the countdown and reaches the listeners too; the bar left by an earlier
  // offer is then hidden.
  ShowCountdown("");
  HideCountdown();
}

void ShopRefreshManager::TickWithoutOffer(DateTime now) {
  // The flag is cleared on the first pass and not set again, so this runs once per component. An
  // offer is assigned only if the saved id is empty, not if it is merely unknown to the catalogue.
  if (!std::exchange(tryUpdateBundle, false)) return;
  Saved().lastRefreshUnix = now.unixSeconds();
  if (Saved().currentSpecialOffer.empty()) Catalogue().AssignNextSpecialOffer();
}

void ShopRefreshManager::TickTimedOffer(const ShopItem& offer, DateTime now) {
  const bool isPartyPack = offer.bundleId == Catalogue().partyPackId;
  SetAlert(kPartyPackAlert, isPartyPack);

  // A duration of -1 counts as 0 hours. An offer of 48 hours that began 47 and a half hours ago
  // has 30 minutes left. Below, only durations of at least one hour can time out, and a
  // replacement text takes precedence over both the countdown and the timeout.
  const TimeSpan remaining = ShopDB::SpecialOfferStart().AddHours(std::max(offer.durationHours, 0)) - now;
  if (!offer.replaceText.empty()) {
    ShowCountdown(offer.replaceText);
  } else if (remaining > TimeSpan()) {
    ShowCountdown(CountdownText(remaining));
  } else if (offer.durationHours >= 1) {
    Saved().timedOutOfferIds.push_back(offer.bundleId);
    Catalogue().AssignNextSpecialOffer();
    SetBadge(true);
  }

  // This object is found in `Start` only when the home text is set, so one check covers both. The
  // copy must follow the branches above, which write the text it takes.
  if (promoCountdownHomeObj) {
    promotionsCountdownHome->text = specialOfferCountdown->text;
    promoCountdownHomeObj->SetActive(true);
  }
  if (isPartyPack) SetBadge(true);
}

void ShopRefreshManager::ShowCountdown(const std::string& text) {
  if (specialOfferBar && !text.empty()) specialOfferBar->SetActive(true);
  specialOfferCountdown->text = text;
  OnTimerUpdate(text);
}

void ShopRefreshManager::HideCountdown() {
  if (specialOfferBar) specialOfferBar->SetActive(false);
  if (promoCountdownHomeObj) promoCountdownHomeObj->SetActive(false);
}

void ShopRefreshManager::SetBadge(bool on) {
  if (storeLocker) storeLocker->SetNotification(on);
}

void ShopRefreshManager::SetAlert(Alert alert, bool on) {
  if (storeLocker) storeLocker->SetAlertState(alert, on);
}

}  // namespace potluck
