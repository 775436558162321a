#pragma once

#include <string>

#include "engine/core/core.h"
#include "foundation/pages/ui_page_tracker.h"

namespace potluck {

// Sits on a button that leads into online play, and lets the player through only when the internet answers.
class OnlineConnectivityButton : public Component {
 public:
  static inline StaticEvent<const std::string&> onInternetConnected;  // with the analyticsId
  static inline StaticEvent<> InternetConnectionNotActive;

  // Set by the scene.
  Hook OnInternetConnected;
  Hook OnInternetNotConnected;
  std::string analyticsId;
  bool checkPhoton = false;  // also wait for the room service's lobby

  void CheckInternetConnection();

 private:
  void OnProbeAnswered(bool reachable);
  Routine Checking();
  Routine TimeOut();
  void Report(bool connected);

  int time = 0;                    // seconds left to reach the lobby
  UI_PageTracker::Spot tappedAt_;  // the answer goes nowhere once the player has gone on from there
};

}  // namespace potluck
