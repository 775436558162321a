#pragma once

#include "foundation/panels/ui_controller.h"

namespace potluck {

enum class PanelMotion { Pop, Fade, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom, Instant };

// Makes an object a panel that comes and goes with that motion.
UIController& AddPanel(Object& object, PanelMotion motion);

}  // namespace potluck
