/*
 * On every Update the sign of the panning position decides which side's two places are active.
 * Held and pressed arrow keys then drop a trial notice into one of them.
 */
#include "foundation/aids/notification_spawn_manager.h"

#include "engine/core/input.h"
#include "kitchen/panning/accelerometer_ui.h"

namespace potluck {

void NotificationSection::SetActive(bool active) {
  if (UpperNotification) UpperNotification->SetActive(active);
  if (LowerNotification) LowerNotification->SetActive(active);
}

void NotificationSpawnManager::Update() {
  if (!accelerometerUI) return;
  // Exactly 0 counts as panned left: -0.1 activates the left section, 0 and 0.1 the right one.
  const bool leftIsUnseen = accelerometerUI->currentPos < 0;
  if (LeftNotification) LeftNotification->SetActive(leftIsUnseen);
  if (RightNotification) RightNotification->SetActive(!leftIsUnseen);
  if (Input::IsHeld(Key::Left)) TryOut(LeftNotification);
  if (Input::IsHeld(Key::Right)) TryOut(RightNotification);
}

void NotificationSpawnManager::TryOut(const NotificationSection* section) const {
  // Up wins when both keys are pressed in the same frame.
  const bool upper = Input::WasPressed(Key::Up);
  if (!section || !notificationTemplate || !(upper || Input::WasPressed(Key::Down))) return;
  Object* notice = Instantiate(notificationTemplate, upper ? section->UpperNotification : section->LowerNotification);
  if (!notice) return;
  notice->SetPosition(object().position());
  notice->transform.rotation = 0;
}

}  // namespace potluck
