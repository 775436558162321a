#include "foundation/aids/notification_spawn_manager.h"

#include "kitchen/panning/accelerometer_ui.h"

namespace potluck {

void NotificationSection::SetActive(bool active) {
  if (UpperNotification) UpperNotification->SetActive(active);
  if (LowerNotification) LowerNotification->SetActive(active);
}

void NotificationSpawnManager::Update() {
  if (!accelerometerUI) return;
  const bool leftIsUnseen = accelerometerUI->currentPos < 0;
  if (LeftNotification) LeftNotification->SetActive(leftIsUnseen);
  if (RightNotification) RightNotification->SetActive(!leftIsUnseen);
}

}  // namespace potluck
