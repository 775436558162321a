/*
 * Draws boosters into the slots of the catalogue and of the room, and passes offers, cancellations
 * and page openings on to the manager, which calls Show again when its lists change.
 */
#include "economy/boosters/booster_slots.h"

#include <algorithm>

#include "economy/boosters/activate_booster.h"
#include "economy/items/consumable_booster.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace potluck {

void BoosterSlotScript::Show(ConsumableBooster* booster) {
  _booster = booster;
  object().SetActive(booster != nullptr);
  if (booster) UpdateUI();
}

void BoosterSlotScript::UpdateUI() {
  icon->sprite = _booster->data.GetImage();
  helperText->text = _booster->data.locHelper();
  boosterName->text = _booster->data.locName();

  const auto offered = std::ranges::count(_manager->ThisPlayerActiveBoosters(), _booster);
  // Offers are not consumed until the time-out, so they are subtracted here: with 3 owned and 2
  // offered, 1 is left to offer.
  _amount = RoundToInt(_booster->amount) - static_cast<int>(offered);
  amountText->text = std::to_string(_amount);
  notPurchasedOverlay->SetActive(_amount <= 0);
}

void BoosterSlotScript::OfferBooster() {
  if (_amount > 0) _manager->OfferBooster(*_booster);
}

void RoomBoosterSlot::Show(ConsumableBooster* booster) {
  _booster = booster;
  _activeHolder->SetActive(booster != nullptr);
  _emptyHolder->SetActive(booster == nullptr);
  if (!booster) return;
  _icon->sprite = booster->data.GetImage();
  if (_helperText) _helperText->text = booster->data.locHelper();
}

void ActiveBoosterSlot::SetIsMine(bool isMine) {
  _isMine = isMine;
  if (_canRemoveBoosterUI) _canRemoveBoosterUI->SetActive(isMine);
}

void ActiveBoosterSlot::CancelBoosterOffer() {
  // A slot is marked as the player's when its booster was found among the own offers, which hold
  // no null, so a marked slot has a booster to dereference.
  if (_isMine) _manager->CancelBoosterOffer(*_booster);
}

void ConfirmLevelBoosterSlot::OpenBoosterPage() { _manager->OpenPage(); }

}  // namespace potluck
