#pragma once

#include "engine/core/core.h"

namespace potluck {

// On a slot's overheat warning, whose animation calls it at every pulse.
class OverHeatEvent : public Component {
 public:
  static inline StaticEvent<> OverHeatStaticEvent;

  void OverheatPulse() {
    OverheatPulseEvent();
    OverHeatStaticEvent();
  }

  Event<> OverheatPulseEvent;
};

}  // namespace potluck
