#include "economy/rewards/cat_slot.h"

#include "engine/ui/text.h"
#include "services/notifications/push_notification.h"

namespace potluck {
namespace {

std::string TimeLeftText(TimeSpan left) {
  const int hours = static_cast<int>(left.totalHours());
  if (hours < 1) {
    return Format("<size=75%>{0}<size=50%>m</size> {1}<size=50%>s</size></size>", left.minutes(), left.seconds());
  }
  return Format("{0}<size=75%>h\n{1}<size=50%>m</size> {2}<size=50%>s</size>", hours, left.minutes(), left.seconds());
}

}  // namespace

void CatSlot::Update() {
  timer -= Time::Delta();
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
  send(channel, title, "Rewards", "A kitty has something for you!", static_cast<int>(difference.totalMinutes()),
       "daily_cat", "daily_cat_L");
}

}  // namespace potluck
