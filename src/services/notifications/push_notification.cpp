/*
 * Sets up the reminder channels and schedules reminders with the phone. Awake keeps one instance
 * and registers two channels; SendNotification then turns a delay in minutes into a time and hands
 * the reminder over. WaitForAuthorized is a second way in, which waits for a permission answer and
 * then goes on to SendNotification.
 */
#include "services/notifications/push_notification.h"

#include "online/phone/notifications.h"

namespace potluck {
namespace {

constexpr int kHighImportance = 4;
constexpr char kCatDescription[] = "A kitty has something for you!";

}  // namespace

void PushNotification::Awake() {
  if (instance) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();
  // The cats register their channels only when they are not authorised, which is never.
  Register("daily_cat", "Daily Cat", kCatDescription);
  Register("ad_cat", "Ad Cat", kCatDescription);
}

void PushNotification::Register(std::string channelId, std::string name, std::string description) {
  phone::Notifications::Get().RegisterChannel(
      {std::move(channelId), std::move(name), std::move(description), kHighImportance});
  Log::Info("Request push notification");
}

void PushNotification::SendNotification(const std::string& channel, std::string title, const std::string& /*subtitle*/,
                                        std::string text, int minutes, std::string smallIcon, std::string largeIcon) {
  // The delay counts from now in local time: 90 minutes at 22:45 give 00:15 of the next day.
  const DateTime fireTime = DateTime::LocalNow().AddMinutes(minutes);
  Log::Info("Send notification, channel:{},title:{},text:{},expired:{}", channel, title, text,
            fireTime.ToString("yyyy-MM-dd HH:mm:ss"));
  phone::Notifications& notifications = phone::Notifications::Get();
  // Comes before Schedule, as it would take the new reminder away too. It names no channel, so a
  // reminder of the other cat goes as well.
  notifications.CancelAll();
  notifications.Schedule(channel,
                         {std::move(title), std::move(text), std::move(smallIcon), std::move(largeIcon), fireTime});
}

Routine PushNotification::WaitForAuthorized(std::string channel, std::string title, std::string /*subtitle*/,
                                            std::string text, int minutes, std::string smallIcon,
                                            std::string largeIcon) {
  // With IsAuthorized fixed at true, the condition already holds at the first check.
  co_await Until([] { return IsAuthorized() || IsDenied(); });
  if (IsDenied()) co_return Log::Info("Push Notification denied");
  SendNotification(channel, std::move(title), "", std::move(text), minutes, std::move(smallIcon), std::move(largeIcon));
}

}  // namespace potluck
