/*
 * Keeps two lists of offered boosters: the room's, and this player's own share of it. Offering or
 * cancelling changes the own list directly, while the room's list follows through the buffered
 * remote calls. A level's start turns the room's list into boost modifiers, and the time-out
 * spends the own offers. The slots are drawn again from both lists whenever the room's list
 * changes.
 */
#include "economy/boosters/activate_booster.h"

#include "economy/boosters/booster_slots.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/pages/ui_page_base.h"
#include "match/board/level_controller.h"
#include "match/level_events.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/scene_view.h"

namespace potluck {

void ActivateBooster::Awake() {
  BindSceneView(SceneView::Boosters);
  Accept<&ActivateBooster::AddOfferedBooster, &ActivateBooster::RemoveOfferedBooster>();

  LevelController::OnStartInitialisation.Add(this, &ActivateBooster::ApplyBoosts);
  LevelEvents::OnTimeOut.Add(this, &ActivateBooster::ConsumeOwnOffers);
  RoomLobbyPage::OnHostSelectedLevel.Add(this, &ActivateBooster::WithdrawOwnOffers);
  PhotonNetworkManager::OnLeftRoomEvent.Add(this, &ActivateBooster::ResetActiveBoosters);
}

void ActivateBooster::OpenPage() {
  GetComponent<UI_PageBase>()->OpenPage();
  UpdateSlots();
}

void ActivateBooster::OfferBooster(ConsumableBooster& booster) {
  // The limit counts the offers of the whole room: with two from others and one from here, a
  // further offer is dropped before it is sent.
  if (Count(_activeBoosters) >= kMaxActiveBoosters) return;
  _thisPlayerActiveBoosters.push_back(&booster);
  RPC<&ActivateBooster::AddOfferedBooster>(rooms::To::AllBuffered, booster.data.itemID);
}

void ActivateBooster::CancelBoosterOffer(ConsumableBooster& booster) {
  // The room's list is tested first, so an offer that has not arrived there stays in the own list
  // and nothing is sent.
  if (!Contains(_activeBoosters, &booster) || !RemoveFirst(_thisPlayerActiveBoosters, &booster)) return;
  RPC<&ActivateBooster::RemoveOfferedBooster>(rooms::To::AllBuffered, booster.data.itemID);
}

void ActivateBooster::AddOfferedBooster(const std::string& boosterID) {
  ConsumableBooster* booster = DataBase::instance->consumablesDB->returnConsumableBooster(boosterID);
  // An id without a catalogue entry is ignored, so the room's list holds no null.
  if (!booster) return;
  _activeBoosters.push_back(booster);
  UpdateSlots();
}

void ActivateBooster::RemoveOfferedBooster(const std::string& boosterID) {
  if (RemoveFirst(_activeBoosters, DataBase::instance->consumablesDB->returnConsumableBooster(boosterID)))
    UpdateSlots();
}

void ActivateBooster::WithdrawOwnOffers() {
  // Walks a copy, because each cancellation erases from the list itself.
  for (ConsumableBooster* booster : std::vector(_thisPlayerActiveBoosters)) CancelBoosterOffer(*booster);
}

void ActivateBooster::ApplyBoosts() const {
  // Starts from blank modifiers, or those of the previous match would still count.
  DataBase::instance->levelDesignData->boostModifiers = {};
  for (const ConsumableBooster* booster : _activeBoosters) booster->ApplyBoost();
}

void ActivateBooster::ConsumeOwnOffers() {
  // The own list is emptied before the loop, so a repeated time-out finds nothing more to consume.
  for (ConsumableBooster* booster : std::exchange(_thisPlayerActiveBoosters, {})) {
    booster->Consume(1);
    // Or a later joiner would replay the offer, and play with a booster that is spent.
    RPC<&ActivateBooster::RemoveOfferedBooster>(rooms::To::AllBuffered, booster->data.itemID);
  }
  ResetActiveBoosters();
}

void ActivateBooster::ResetActiveBoosters() {
  // Local to this client: no remote call is sent from here.
  _activeBoosters.clear();
  _thisPlayerActiveBoosters.clear();
  UpdateSlots();
}

void ActivateBooster::UpdateSlots() {
  UpdateActiveBoosterSlots();
  const std::vector<ConsumableBooster*>& catalogue = DataBase::instance->consumablesDB->consumableBoostersDatas;
  // Slot i shows catalogue entry i; slots past its end get null and hide.
  for (int i = 0; i < Count(_boosterSlots); ++i) _boosterSlots[i]->Show(ElementOrDefault(catalogue, i));
}

void ActivateBooster::UpdateActiveBoosterSlots() {
  // Equal boosters share one pointer, so ownership is told by count. With own offers {A} and room
  // offers {A, B, A}, slot 0 takes the one A and is mine, while slot 2 is not.
  std::vector<ConsumableBooster*> unmarked = _thisPlayerActiveBoosters;
  for (int i = 0; i < Count(_activeBoosterSlots); ++i) {
    ConsumableBooster* booster = ElementOrDefault(_activeBoosters, i);
    _activeBoosterSlots[i]->Show(booster);
    _activeBoosterSlots[i]->SetIsMine(RemoveFirst(unmarked, booster));
  }
  for (int i = 0; i < Count(_confirmLevelActiveBoosters); ++i) {
    _confirmLevelActiveBoosters[i]->Show(ElementOrDefault(_activeBoosters, i));
  }
}

}  // namespace potluck
