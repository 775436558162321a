#pragma once

#include "engine/anim/animation_clip.h"
#include "foundation/panels/ui_controller.h"

namespace potluck {

enum class PanelMotion { Pop, Fade, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom, Instant };

// Makes an object a panel that comes and goes with that motion, also while game time stands still. The panel shows
// at every activation: to start hidden, deactivate the object.
UIController& AddPanel(Object& object, PanelMotion motion);

// The same with clips of its own, in game time. More states can be appended to its animator.
UIController& AddPanel(Object& object, AnimationClip show, AnimationClip hide);

// For an object whose controller is of a derived class: only the animator.
Animator& AddPanelAnimator(Object& object, AnimationClip show, AnimationClip hide);

}  // namespace potluck
