#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "online/phone/stand_in.h"

namespace potluck::phone {

// The phone's local notifications. The stand-in keeps the pending one in a readable file.
class Notifications : public StandIn {
 public:
  static constexpr char kFileName[] = "Notification.json";

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
  };

  struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // as the phone's clock shows it
  };

  static Notifications& Get() { return Of<Notifications>(); }

  void RegisterChannel(Channel channel);
  void CancelAll();
  void Schedule(const std::string& channelId, const Notification& notification);  // needs a registered channel

 private:
  std::vector<Channel> channels_;
};

}  // namespace potluck::phone
