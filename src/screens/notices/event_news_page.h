#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// Announces an event, once, at the start of a player who has finished the first level. It sits on that page's object.
class EventNewsPage : public Component {
 public:
  static inline PerDevice<bool> anyEventPage;
  static inline Instance<EventNewsPage> instance;

  std::string eventId = "HW";  // empty for no event

  // The news has the showing of this start: it is due, or it has just been shown. The other offers of a start wait.
  static bool ComesThisStart();

 private:
  void Awake() override;
  void OnNoneRejoin();
  bool IsDue() const;

  bool shownThisStart_ = false;
};

}  // namespace potluck
