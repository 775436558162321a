#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// Reminds the player, through the phone, that a cat has a reward. A new reminder replaces the one before.
class PushNotification : public Component {
 public:
  static inline Instance<PushNotification> instance;

  // The phone does not ask.
  static bool IsAuthorized() { return true; }
  static bool IsDenied() { return false; }

  static void Register(std::string channelId, std::string name, std::string description);

  // The phone shows no subtitle.
  static void SendNotification(const std::string& channel, std::string title, const std::string& subtitle,
                               std::string text, int minutes, std::string smallIcon, std::string largeIcon);
  static constexpr auto SendNotificationWhenAuthorized = SendNotification;
  // Schedules once the phone has answered whether it allows reminders. The cats send at once instead.
  Routine WaitForAuthorized(std::string channel, std::string title, std::string subtitle, std::string text, int minutes,
                            std::string smallIcon, std::string largeIcon);

 private:
  void Awake() override;
};

}  // namespace potluck
