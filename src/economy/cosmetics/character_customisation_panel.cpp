/*
 * Runs the wardrobe's page: its tabs, badges, name and experience texts, and the trip to the
 * purchase dialog and back. Events from the inventory, experience, naming and pages lead to small
 * refresh methods. TurnOn picks the selection bars for a tab and fills them from the panel's
 * current outfit, so that outfit must be assigned beforehand. Awake assigns it once, and the
 * routine begun in Start does so again after the save has loaded.
 */
#include "economy/cosmetics/character_customisation_panel.h"

#include <algorithm>

#include "economy/cosmetics/avatar_image_controller.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/cosmetics/selection_bar.h"
#include "economy/currencies/experience.h"
#include "economy/items/inventory_manager.h"
#include "economy/locks/feature_locker.h"
#include "economy/shop/offer_alert.h"
#include "economy/shop/shop_db.h"
#include "economy/store/purchase_check.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/pages/ui_page_base.h"
#include "screens/settings/set_name_page.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// A tab's position here is its index into the button and badge arrays, so the orders must agree.
constexpr CosmeticSlotType kTabs[] = {CosmeticSlotType::head, CosmeticSlotType::face, CosmeticSlotType::body,
                                      CosmeticSlotType::skin};

bool AnyUnlockable(const std::vector<Unlockable*>& items) {
  return std::ranges::any_of(items, &Unlockable::CanUnlockThisItem);
}

// Coupons can pay for another set, or for another variant of the worn one.
bool AnyUnlockable(const auto& sets, CosmeticData& worn) {
  // A set is judged by its default variant alone.
  const auto opensSet = [](CosmeticData* set) { return set->returnDefaultVariance()->CanUnlockThisItem(); };
  return std::ranges::any_of(sets, opensSet) || AnyUnlockable(worn.variants());
}

}  // namespace

CosmeticDB& CharacterCustomisationPanel::db() { return *DataBase::instance->cosmeticsDB; }

void CharacterCustomisationPanel::Awake() {
  InventoryManager::OnInventoryUpdated.Add(this, &CharacterCustomisationPanel::CheckSelectionBarsUnlockable);
  SetNamePage::OnNameChanged.Add(this, &CharacterCustomisationPanel::SetNamePage_OnNameChanged);
  Experience::OnPlayerLevelUp.Add(this, &CharacterCustomisationPanel::SetEXP);
  playerExp->OnAmountChanged.Add(this, &CharacterCustomisationPanel::SetEXP);
  PurchaseCheck::OnItemPurchased.Add(this, &CharacterCustomisationPanel::OnPurchasedItemCheck);
  // This event reports the closing of other pages too, so the handler compares the page that it is
  // given.
  UI_PageBase::PageClose.Add(this, [this](UI_PageBase& closing, bool) { OnPageClose(closing); });
  // CheckSelectionBarsUnlockable reads the outfit's parts without null tests, and an inventory
  // event can call it before Start's routine is done.
  AssignSetFromSave();

  // The page may be inactive at this point, and a plain search would miss it.
  page = GetComponentInChildren<UI_PageBase>(Search::IncludeInactive);
  page->OpenPageEvent.Add(this, &CharacterCustomisationPanel::PageBase_Open);
}

void CharacterCustomisationPanel::OnEnable() { nameAlert->SetActive(!LocalSaveLoad::data->player.meta_doneSetName); }

void CharacterCustomisationPanel::Start() { StartRoutine(WaitForLocalSaveLoad()); }

Routine CharacterCustomisationPanel::WaitForLocalSaveLoad() {
  co_await Until([] { return *LocalSaveLoad::isLoaded; });
  co_await EndOfFrame();
  // Awake may have run before the save was loaded, so its assignment is repeated with the loaded
  // data.
  AssignSetFromSave();
  TurnOn(currentTab_);
}

void CharacterCustomisationPanel::PageBase_Open() {
  SetEXP();
  SetNamePage_OnNameChanged();
  CheckOfferAlert();
  TurnOn(currentTab_);
}

void CharacterCustomisationPanel::OnPageClose(const UI_PageBase& closing) {
  const bool isShopping = purchaseCheckPanel && purchaseCheckPanel->isFromCosmetic;
  // A trip to the purchase dialog closes this page as well; unsaved choices must survive that.
  if (&closing == page && !isShopping) AssignSetFromSave();  // what was not saved is dropped
  // From here on the closing page is the purchase dialog. If it was opened from the wardrobe, the
  // player is brought back; otherwise just its frame is closed.
  if (!purchaseCheckPanel || &closing != purchaseCheckPanel->pageBase) return;
  // The player has either thought better of it, or gone off to get the price.
  isShopping ? ReturnFromPurchase() : topPanel->ClosePage();
}

void CharacterCustomisationPanel::TurnOn(CosmeticSlotType type) {
  CheckSelectionBarsUnlockable();
  const int tab = IndexOf(kTabs, type);
  // Hair, emotion and costume are slot types without a tab of their own; for them the badges are
  // refreshed and the open tab stays.
  if (tab < 0) return;
  currentTab_ = type;
  TabOn(tab);

  // All bars are closed first, so none of the previous tab's remain beside the new ones.
  for (SelectionBar* bar : {selectionBarSkin, selectionBarHead, selectionBarHair, selectionBarFace, selectionBarEmotion,
                            selectionBarBody, selectionBarCostume}) {
    bar->Close();
  }
  if (type == CosmeticSlotType::skin) {
    // The skins come from the head that the current hair belongs to, so the bar offers those of
    // the worn head.
    selectionBarSkin->Open(currentCosmeticSet.hairVar->headData->skins());
  } else if (type == CosmeticSlotType::head) {
    selectionBarHead->Open();
    selectionBarHair->Open(currentCosmeticSet.hairVar->headData->variants());
  } else if (type == CosmeticSlotType::face) {
    selectionBarFace->Open();
    // Position in faceDatas, the same numbering by which SelectEmotion finds a face.
    selectionBarEmotion->parentId = IndexOf(db().faceDatas, currentCosmeticSet.faceVar->faceData);
    selectionBarEmotion->Open(currentCosmeticSet.faceVar->faceData->variants());
  } else {
    selectionBarBody->Open();
    selectionBarCostume->Open(currentCosmeticSet.bodyVar->bodyData->variants());
  }
}

void CharacterCustomisationPanel::TabOn(int index) {
  for (int tab = 0; tab < Count(optionButtons); ++tab) {
    // The two arrays are complementary: the chosen tab hides its normal button and shows its
    // selected look, and the others do the reverse.
    optionButtons[tab]->SetActive(tab != index);
    optionButtonsOff[tab]->SetActive(tab == index);
  }
}

void CharacterCustomisationPanel::CheckSelectionBarsUnlockable() {
  CosmeticHeadData& head = *currentCosmeticSet.hairVar->headData;
  // Listed in the order of kTabs. The skin entry looks at the worn head's skins alone.
  const bool unlockable[] = {
      AnyUnlockable(db().headDatas, head),
      AnyUnlockable(db().faceDatas, *currentCosmeticSet.faceVar->faceData),
      AnyUnlockable(db().bodyDatas, *currentCosmeticSet.bodyVar->bodyData),
      AnyUnlockable(head.skins()),
  };
  for (int tab = 0; tab < Count(unlockable); ++tab) unlockableNotifications[tab]->SetActive(unlockable[tab]);
  // The home screen's badge is lit when at least one tab has something to unlock.
  if (homeScreenNotification) homeScreenNotification->SetNotification(Contains(unlockable, true));
}

void CharacterCustomisationPanel::CheckOfferAlert() {
  const std::string& current = LocalSaveLoad::data->shopInfo.currentSpecialOffer;
  for (OfferAlert* alert : offerAlerts) {
    // An alert needs both: its offer is the current one, and that offer is still in the shop's
    // pool.
    alert->object().SetActive(alert->id == current && DataBase::instance->shopDB->OfferIsInPool(current));
  }
}

void CharacterCustomisationPanel::SetEXP() { playerExp->ShowProgress(playerLevel, expBarText, fill); }

void CharacterCustomisationPanel::SetNamePage_OnNameChanged() {
  if (playerKitchenText) playerKitchenText->SetPlainText(LocalSaveLoad::restaurantWithSuffix());
  if (playerNameText) playerNameText->SetPlainText(LocalSaveLoad::data->player.playerName);
}

void CharacterCustomisationPanel::ClickSettingName() {
  // Sets the flag and tests its old value in one step, so the first click saves and hides the
  // alert, and later clicks do nothing.
  if (std::exchange(LocalSaveLoad::data->player.meta_doneSetName, true)) return;
  LocalSaveLoad::TrySave();
  nameAlert->SetActive(false);
}

}  // namespace potluck
