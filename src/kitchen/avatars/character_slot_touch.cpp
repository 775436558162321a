// How an avatar answers fingers: the highlights of a pass, the peek at its table, and the tap that pokes.
#include "kitchen/avatars/character_slot.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/table/player_table.h"
#include "match/display/information_panel.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

// In a solo game neither touchDown nor hover can become true, which rules out pokes, peeks and
// pass highlights together.
bool AvatarsAnswer() { return !PhotonNetworkManager::isSolo(); }

void ShowActionHint(Ref<Object> InformationPanel::* hint, bool shown) {
  if (InformationPanel::instance) SetShown(InformationPanel::instance.get()->*hint, shown);
}

}  // namespace

void CharacterSlot::TouchManager_OnTouchDown(TouchObject& pressed, double time) {
  // A press on anything else clears the flag, so at most the pressed avatar holds it.
  touchDown = AvatarsAnswer() && &pressed == this;
  if (touchDown) touched.Start(time);
}

// A tap pokes; a press that lasts shows the chef's table instead.
void CharacterSlot::TouchManager_OnTouchUp(TouchObject&, double time) {
  // The limit is the one that opens the table: with 0.5 seconds, a press of 0.3 pokes and one of
  // 0.8 peeks. Where the finger lifts does not matter, just where it went down. The guard starts
  // after a real poke, so a refused tap does not lengthen the wait.
  if (touchDown && touched.CameWithin(time, timeUntilBoardShow) && pokeGuard.Lets(time, PokeCoolDown) &&
      GM::IsKitchenOpen()) {
    Poke();
    pokeGuard.Start(time);
  }
  touchDown = false;
  SetHover(false);
}

void CharacterSlot::TouchManager_OnHoverEnter(TouchObject& hovered, ObjectBaseClass* draggingItem) {
  // A finger that drags nothing does not count as hovering.
  SetHover(AvatarsAnswer() && &hovered == this && draggingItem);
}

void CharacterSlot::TouchManager_OnHoverExit(TouchObject& hovered, ObjectBaseClass*) {
  if (&hovered == this) SetHover(false);
}

void CharacterSlot::SetHover(bool hovered) {
  // The hints are switched on a change alone, as a lift calls this whether or not there was a
  // hover.
  if (std::exchange(hover, hovered) == hovered) return;
  if (isOwnAvatar()) {
    // There is nothing to undo here when the hover ends: UpdatePeek hides the mark once the finger
    // is neither down nor hovering.
    if (hovered) ShowInvalidPeek();
  } else if (sendHover) {
    SetShown(sendHover, hovered);
    ShowActionHint(&InformationPanel::actionSending, hovered);
  }
}

// The peek.

void CharacterSlot::UpdatePeek() {
  if (!GM::IsKitchenOpen() || !(touchDown || hover)) {
    // Starting the timer afresh on each idle frame makes a later hover count from zero.
    touched.Start();
    HideInvalidPeek();
    return HideBoards();
  }
  touched.Tick(timeUntilBoardShow);
  // Past the limit this runs on every frame, and the peeking flags turn the repeats into nothing.
  if (touched.seconds() >= timeUntilBoardShow) isOwnAvatar() ? ShowInvalidPeek() : ShowBoards();
}

void CharacterSlot::ShowBoards() {
  // Without a table or a player the flag stays false, so a held finger opens the table as soon as
  // both are linked.
  if (peeking || !table || !thisPlayer) return;
  peeking = true;
  // A dragged object that rests here opens the table too, but the peek highlight is for a bare
  // press.
  if (touchDown && PeekHover) {
    SetShown(PeekHover, true);
    ShowActionHint(&InformationPanel::actionPeeking, true);
  }
  LevelEvents::instance->OnSendHover();
  ShowTable(true);
  if (auto* peeked = table->GetComponent<PlayerTable>()) peeked->SetBoardTitle();
  LevelEvents::instance->OnBoardPeeking();
}

void CharacterSlot::HideBoards() {
  if (!std::exchange(peeking, false)) return;
  SetShown(PeekHover, false);
  ShowActionHint(&InformationPanel::actionPeeking, false);
  ShowTable(false);
}

// An AI chef that plays for the local player has the local table, which is always in view.
void CharacterSlot::ShowTable(bool shown) {
  // Hiding the local table at the end of a peek would take it from the player's own view.
  if (table && table->GetComponent<PlayerTable>() != LocalTable()) SetShown(table, shown);
}

void CharacterSlot::ShowInvalidPeek() {
  if (std::exchange(peekingInvalid, true)) return;
  SetShown(sendHoverInvalid, true);
  ShowActionHint(&InformationPanel::actionInvalid, true);
  LevelEvents::instance->OnSendHoverInvalid();
}

void CharacterSlot::HideInvalidPeek() {
  if (!std::exchange(peekingInvalid, false)) return;
  SetShown(sendHoverInvalid, false);
  ShowActionHint(&InformationPanel::actionInvalid, false);
}

}  // namespace potluck
