/*
 * Opens the local table's bin when it is pressed or when something other than a tool is dragged
 * over it, and closes it on release or when the hover moves elsewhere. The touch handlers all go
 * through HoverOnBin, while Update separately keeps the full-table alert in step.
 */
#include "kitchen/table/bin.h"

#include "foundation/common/objects.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/object_base_class.h"
#include "kitchen/table/player_table.h"
#include "match/display/information_panel.h"
#include "match/level_events.h"

namespace potluck {

void Bin::Update() {
  if (_localTable) SetActiveIfPresent(_flashAlertCont, _localTable->GetNumEmptySlots() == 0);
}

void Bin::HoverOnBin(bool open) {
  // A repeated call with the same state stops here, so OnTrashOpened runs once per opening.
  if (open == binOpened) return;
  binOpened = open;
  if (open && LevelEvents::instance) LevelEvents::instance->OnTrashOpened();
  for (Object* part : binHover) SetActiveIfPresent(part, open);
  if (InformationPanel::instance) SetShown(InformationPanel::instance->actionBin, open);
}

void Bin::OnRecieveFullEvent() {
  if (_flashAlertOnce) _flashAlertOnce->Show();
}

void Bin::TouchManager_OnTouchUp(TouchObject&, double) { HoverOnBin(false); }

void Bin::TouchManager_OnTouchDown(TouchObject& touched, double) {
  if (&touched == this) HoverOnBin(true);
}

void Bin::TouchManager_OnHoverEnter(TouchObject& hovered, ObjectBaseClass* draggingItem) {
  if (&hovered != this) return HoverOnBin(false);
  // A dragged tool, or no dragged item, leaves the bin as it was.
  if (draggingItem && draggingItem->objectType != ObjectType::Tool) HoverOnBin(true);
}

}  // namespace potluck
