#pragma once

#include "engine/core/core.h"
#include "engine/core/sprite.h"
#include "services/analytics/engagement.h"

namespace potluck {

class Image;
class MarketBoard;
class Purchasable;
class Text;

// One offer of the market board: locked until the player's level reaches it and the player opens it, then on sale,
// then bought until the next refresh.
class MarketSlot : public Component {
 public:
  static inline StaticEvent<Purchasable*> OnMarketSlotUnlocked;
  static inline EngagementEvent OnEngagementTriggered;

  bool locked = true;
  bool purchased = false;
  bool adSlot = false;  // paid for by a video

  // Set by the board.
  Ref<MarketBoard> marketBoard;
  Purchasable* marketItem = nullptr;
  Sprite itemSprite;
  int itemIndex = 0;
  int marketSlotLevel = 0;

  // Set by the scene.
  Ref<Object> lockedUI, unlocked, unlockNow, unlockNowLower;
  Ref<Text> requirementText, slotUnlockLevel;
  Ref<Image> lockedFill;
  Ref<Image> itemIcon, purchasedImage;
  Ref<Text> itemQuantity, purchasedQuantity, itemPrice, itemName, itemDescription;
  Ref<Object> purchasedOverlay, purchasedBoard, watchAdObj;

  // By the board.
  void InitMarketSlot(int index, int unlockLevel);
  void LockSlot();
  void UnlockSlot();
  void SetPurchasedUI();  // also by the purchase dialog
  static void EngagementPayout();

  // Buttons.
  void OpenPurchaseCheck();
  void OpenLockedTip();

 private:
  void Awake() override;
  void OnEnable() override;

  void AssignItem();
  void WriteTexts();
  std::string GetItemPrice() const;
  void UpdateUnlockNow();
  bool IsNextToOpen() const;
  void UpdateLockedFill();
  void OnLevelUp();
  void OnAnySlotUnlocked();
};

}  // namespace potluck
