#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// Announces an event, once, at the start of a player who has finished the first level. It sits on that page's object.
class EventNewsPage : public Component {
 public:
  static inline PerDevice<bool> anyEventPage;

  std::string eventId = "HW";  // empty for no event

 private:
  void Awake() override;
  void OnNoneRejoin();
};

}  // namespace potluck
