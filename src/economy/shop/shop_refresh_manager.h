#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

class FeatureLocker;
class Shop;
class Text;
struct ShopItem;

// The shop's clock. Once a second, on server time, it refills the free entries at midnight, counts the special offer
// down and replaces it, and keeps the shop's badge.
class ShopRefreshManager : public Component {
 public:
  // The marks of `storeLocker`, most urgent first.
  enum Alert { kPartyPackAlert, kFreeRewardsAlert, kGeneralAlert };

  static inline StaticEvent<> OnDailyRefreshed;
  static inline StaticEvent<const std::string&> OnTimerUpdate;  // the special offer's countdown

  // Set by the scene.
  Ref<Shop> shop;
  Ref<FeatureLocker> storeLocker;
  Ref<Object> specialOfferBar;
  Ref<Text> specialOfferCountdown;  // offers rotate only when it is set
  Ref<Text> promotionsCountdown;
  Ref<Text> promotionsCountdownHome;  // shown and hidden through its parent's parent

  void RefreshAll();
  void ShowBundleNotification();

 private:
  void Awake() override;
  void Start() override;
  Routine UpdatePerSecond();

  void Tick(DateTime now);
  void UpdateCooldownTexts(TimeSpan left);
  void TickSpecialOffer(DateTime now, TimeSpan untilMidnight);
  void TickWithoutOffer(DateTime now);
  void TickTimedOffer(const ShopItem& offer, DateTime now);
  void ShowCountdown(const std::string& text);
  void HideCountdown();
  void SetBadge(bool on);
  void SetAlert(Alert alert, bool on);

  Ref<Object> promoCountdownHomeObj;
  bool tryUpdateBundle = true;
};

}  // namespace potluck
