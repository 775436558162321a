#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/market/refresh_requirement.h"
#include "engine/core/core.h"
#include "engine/core/template.h"
#include "services/analytics/engagement.h"
#include "services/save/save_records.h"

namespace potluck {

class Booster;
class BoosterVariance;
class ConsumableBooster;
class Coupon;
class FeatureLocker;
class MarketSlot;
class Purchasable;
class PurchaseCheck;
class ScrollView;
class Text;
class UI_PageBase;
class UpgradeComponentVariance;
struct MarketItem;

// The market: a column of offers that are drawn anew when its cooldown is over, or earlier for the day's price. The
// offers, the open slots and the day's refreshes are saved; the end of the cooldown is kept on the backend.
class MarketBoard : public Component {
 public:
  using RefreshType = potluck::RefreshType;
  using RefreshRequirement = potluck::RefreshRequirement;

  static inline EngagementEvent OnEngagementTriggered;

  // Set by the scene.
  Ref<PurchaseCheck> purchaseCheck;
  Ref<Object> marketSlotHolder;
  Ref<ScrollView> marketScroll;
  Template marketSlotPrefab, marketAdSlotPrefab;
  BoosterVariance* refreshItem = nullptr;  // sells a refresh for gems
  Ref<FeatureLocker> homeScreenNotification;
  Ref<UI_PageBase> marketRefreshed, lockedTip;
  Ref<Text> refreshCost, readyTimeText, adRefreshTimer, gemRefreshTimer;
  Ref<Object> adRefreshObj, gemRefreshObj, freeRefreshObj;
  Hook OnPlayerCannotAffordMarketRefresh;

  // Taken from the catalogue when the board starts.
  std::vector<Coupon*> allCoupons;
  std::vector<BoosterVariance*> allBoosters;
  std::vector<UpgradeComponentVariance*> allUpgradeComponents;
  std::vector<ConsumableBooster*> allConsumableBoosters;

  std::vector<std::string> unavailableItems;  // ids that no draw may offer
  bool hasAnyAdSlot = false;                  // an unbought video slot is on the board

  // Draws every slot anew. `refreshTimer` starts a new cooldown; `firsTimeRefresh` tells nobody.
  void RefreshMarketBoard(bool refreshTimer, bool firsTimeRefresh);
  void UpdateUnavailableItems();
  int refreshCostAmount() const;

  // Buttons.
  void FreeRefreshMarketboard();
  void WatchAdToRefreshMarketBoard();
  void UpdateMarketBoard();  // for gems
  void DelayImpression();
  void BoosterVariance_OnMarketRefreshed();

  // The draw, which the board makes for each slot: an entry of `items` by weight, or none.
  static std::optional<SaveRecords::MarketItem> GetMarketItem(const std::vector<const MarketItem*>& items,
                                                              int totalItemWeight, int unlockLevel);

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { Destory(); }
  void Update() override;
  void Destory();

  void ResetMarketSlots(int from);
  void LoadMarketBoard();
  void ClearSlots();
  const RefreshRequirement* CurrentRequirement() const;
  void SetRefreshRequirement(RefreshType type);
  void SetRefreshable();
  void DisplayTimer(int hours, int minutes, int seconds);
  void ImpressionRefreshAd();
  void OnRefreshVideo(bool success);
  Routine ImpressionLater();
};

}  // namespace potluck
