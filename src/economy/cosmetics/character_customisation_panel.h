#pragma once

#include <string>
#include <vector>

#include "economy/cosmetics/avatar_cosmetic_set.h"
#include "economy/cosmetics/cosmetic_slot_type.h"
#include "engine/core/core.h"

namespace potluck {

class AvatarImageController;
class CosmeticData;
class CosmeticDB;
class Experience;
class FeatureLocker;
class Image;
class OfferAlert;
class Purchasable;
class PurchaseCheck;
class SelectionBar;
class Text;
class UI_PageBase;
class Unlockable;

// The wardrobe. It edits an outfit of its own, which becomes the player's only when it is saved.
class CharacterCustomisationPanel : public Component {
 public:
  using CosmeticSlotType = potluck::CosmeticSlotType;

  static inline StaticEvent<const AvatarCosmeticSet&> OnCosmeticSave;

  // Set by the scene.
  Ref<Text> playerKitchenText, playerNameText, expBarText, playerLevel;
  Ref<Image> fill;
  Experience* playerExp = nullptr;
  Ref<FeatureLocker> homeScreenNotification;
  Ref<Object> nameAlert;
  Ref<PurchaseCheck> purchaseCheckPanel;
  Ref<UI_PageBase> topPanel;  // frames the purchase dialog
  Ref<AvatarImageController> displayAvatar;
  Ref<SelectionBar> selectionBarSkin, selectionBarHead, selectionBarHair, selectionBarFace, selectionBarEmotion,
      selectionBarBody, selectionBarCostume;
  std::vector<Ref<OfferAlert>> offerAlerts;
  // One for each tab, in the order head, face, body, skin: its normal look, its selected look and its badge.
  std::vector<Ref<Object>> optionButtons, optionButtonsOff, unlockableNotifications;

  AvatarCosmeticSet currentCosmeticSet;

  // The outfit.
  void AssignSetFromSave();
  void ApplyCurrentAvatar();  // drops a try-on
  void SelectedCosmetic(CosmeticSlotType type, int id, std::string itemID, int parentId);
  void SaveCosmetic();
  void RandomizeCosmetic();

  // Locked items.
  void SelectedLockedCosmetic(Unlockable* item, CosmeticData* cosmeticData, CosmeticSlotType type, int id,
                              std::string itemID);
  void TryCosmetic(Purchasable& item);

  // Tabs and badges.
  void TurnOn(CosmeticSlotType type);
  void TurnOnSkin() { TurnOn(CosmeticSlotType::skin); }
  void TurnOnHead() { TurnOn(CosmeticSlotType::head); }
  void TurnOnFace() { TurnOn(CosmeticSlotType::face); }
  void TurnOnBody() { TurnOn(CosmeticSlotType::body); }
  void CheckSelectionBarsUnlockable();
  void CheckOfferAlert();
  void ClickSettingName();

 private:
  // The locked item that was last sent to the purchase dialog.
  struct LockedPick {
    Unlockable* item = nullptr;
    CosmeticSlotType type = CosmeticSlotType::hair;
    int orderID = -1;
    std::string itemID;
  };

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  Routine WaitForLocalSaveLoad();
  static CosmeticDB& db();

  void SelectHair(std::string_view itemID);
  void SelectSkin(std::string_view itemID);
  void SelectHead(int position);
  void SelectFace(int position);
  void SelectEmotion(std::string_view itemID, int facePosition);
  void SelectBody(std::string_view clothID);
  void SelectCloth(std::string_view itemID);
  void OnPurchasedItemCheck(Purchasable& checkItem);
  void ReturnFromPurchase();

  void TabOn(int index);
  void PageBase_Open();
  void OnPageClose(const UI_PageBase& closing);
  void SetEXP();
  void SetNamePage_OnNameChanged();

  Ref<UI_PageBase> page;
  AvatarCosmeticSet previewCosmeticSet;
  LockedPick lockedLatest_;
  CosmeticSlotType currentTab_ = CosmeticSlotType::skin;
};

}  // namespace potluck
