/*
 * Ties the home page to the sections that hang on it. Start opens the page and prepares the tool
 * upgrades, challenges and shop, and events from the inventory refresh the notifications and
 * challenges later. FTUE_Helper separately switches a list of objects by the state of the
 * tutorial.
 */
#include "screens/home/home.h"

#include "economy/items/inventory_manager.h"
#include "economy/rewards/ad_cat_slot.h"
#include "economy/shop/shop.h"
#include "economy/tasks/challenges.h"
#include "engine/render/texture_cache.h"
#include "foundation/common/utils.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "screens/tools/upgrade_center.h"
#include "services/analytics/ddna_manager.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {

void Home::Awake() {
  // Registered in Awake, so updates that arrive before Start are not missed.
  InventoryManager::OnInventoryUpdated.Add(this, &Home::UpdateHomeNotifications);
  PlayFabData::OnGotUserInventory.Add(this, &Home::UpdateChallenges);
}

void Home::Start() {
  GetComponent<UI_PageBase>()->OpenPage();
  dataLoaded = true;
  // Loads only while the list is empty, so upgrades already there are not built twice.
  if (upgradeCenter && upgradeCenter->toolUpgradesObj.empty()) upgradeCenter->LoadToolUpgrades();
  UpdateChallenges();
  if (shop) shop->InitaliseShop();
  // Comes last, so that listeners find the steps above done.
  OnHomeInit();
}

void Home::OpenMailBoxPage() {
  if (mailBoxPage) mailBoxPage->OpenPage();
}

void Home::Visit(UI_PageBase* page, const char* transactionPage) {
  // Set before the page opens, so that code run by the opening already sees the new value.
  DDNAManager::transactionPage = transactionPage;
  if (page) page->OpenPage();
}

void Home::StartTutorial() { GM::instance->StartTutorial(); }

void Home::ImpressionAdCat() { AdCatSlot::Impression(); }

void Home::UpdateChallenges() {
  if (challenges) challenges->InitaliseTasksAndChallenges();
}

void Home::UpdateHomeNotifications() {
  if (upgradeCenter) upgradeCenter->UpdateHomeScreenNotification();
}

Routine Home::Unload() {
  co_await NextFrame();  // what has just been destroyed holds its pictures until its frame ends
  ReleaseUnusedTextures();
  Utils::Log("Unloaded Unused Assets", Color{0, 1, 1});
}

void FTUE_Helper::Start() {
  // Checked again after each match, since the tutorial may have been completed in it.
  GM::OnQuitGame.Add(this, &FTUE_Helper::Refresh);
  Refresh();
}

void FTUE_Helper::Refresh() { SetAllActive(_objectsToDisableUntilFTUECompleted, LocalSaveLoad::IsFTUECompleted()); }

}  // namespace potluck
