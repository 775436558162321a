/*
 * Runs a cat's once-a-second refresh, in which the subclass recomputes `difference`; the sleeping
 * view and the reminder both read that field, so it has to be set before either is called.
 */
#include "economy/rewards/cat_slot.h"

#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "services/notifications/push_notification.h"

namespace potluck {
namespace {

std::string TimeLeftText(TimeSpan left) {
  return Localization::StackedCountdown(static_cast<int>(left.totalHours()), left.minutes(), left.seconds());
}

}  // namespace

// The timer starts at 0, so the first update refreshes at once.
void CatSlot::Update() {
  timer -= Time::UnscaledDelta();  // the countdown's seconds are the world's
  if (timer > 0) return;
  timer = 1;
  RefreshEverySecond();
}

void CatSlot::ShowAwake(bool awake) {
  collect->SetActive(awake);
  iconActive->SetActive(awake);
  cooldownObj->SetActive(!awake);
  icon->SetActive(!awake);
  if (!awake) cooldownText->text = TimeLeftText(difference);
}

void CatSlot::Remind(const std::string& channel, const std::string& title) const {
  if (difference <= TimeSpan()) return;
  const bool allowed = PushNotification::IsAuthorized();
  if (!allowed) PushNotification::Register(channel, title, description);
  const auto send = allowed ? PushNotification::SendNotification : PushNotification::SendNotificationWhenAuthorized;
  // Whole minutes: 90 seconds left are passed as 1, and 59 as 0.
  send(channel, title, "Rewards", "A kitty has something for you!", static_cast<int>(difference.totalMinutes()),
       "daily_cat", "daily_cat_L");
}

}  // namespace potluck
