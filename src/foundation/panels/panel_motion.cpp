/*
 * Builds the show and hide clips for each motion and puts an animator on an object to play them. A
 * PanelMotion becomes a pair of clips, which the overloads pass down to AddPanelAnimator; that one
 * fills the three states and ties them to the controller. Only the overload that takes a motion
 * switches the animator to unscaled time.
 */
#include "foundation/panels/panel_motion.h"

#include "engine/anim/animator.h"
#include "engine/core/screen.h"
#include "foundation/panels/ui_controller_state_machine.h"

namespace potluck {
namespace {

// Seconds. Leaving is quicker, since the player has already moved on.
constexpr float kIn = 0.26f;
constexpr float kOut = 0.14f;

struct Clips {
  AnimationClip show, hide;
};

// Leaves the first key at 2.5 times the average speed: from 800 to 0 in 0.26 seconds the average
// is about -3077 a second, and the slope about -7692.
Curve SlowingDown(float from, float to, float seconds) {
  const float slope = 2.5f * (to - from) / seconds;
  return {{{0, from, slope, slope}, {seconds, to}}};
}

Clips Pop() {
  return {AnimationClip().Scale({{0, 0.7f}, {0.6f * kIn, 1.05f}, {kIn, 1}}).Alpha({{0, 0}, {0.4f * kIn, 1}}),
          AnimationClip().Scale({{0, 1}, {kOut, 0.8f}}).Alpha({{0, 1}, {kOut, 0}})};
}

Clips Fade() { return {AnimationClip().Alpha({{0, 0}, {kIn, 1}}), AnimationClip().Alpha({{0, 1}, {kOut, 0}})}; }

// It fades out too, so that it is gone even if the screen has grown since.
Clips SlideFrom(Vec2 side) {
  // The canvas is measured when the panel is added, not at each showing. On a canvas 1000 wide, a
  // side of {-1, 0} puts the panel at x = -1000.
  const Vec2 away = side * Screen::Canvas().size();
  return {AnimationClip().X(SlowingDown(away.x, 0, kIn)).Y(SlowingDown(away.y, 0, kIn)),
          AnimationClip().X({{0, 0}, {kIn, away.x}}).Y({{0, 0}, {kIn, away.y}}).Alpha({{kOut, 1}, {kIn, 0}})};
}

Clips ClipsOf(PanelMotion motion) {
  switch (motion) {
    case PanelMotion::Pop: return Pop();
    case PanelMotion::Fade: return Fade();
    case PanelMotion::SlideFromLeft: return SlideFrom({-1, 0});
    case PanelMotion::SlideFromRight: return SlideFrom({1, 0});
    case PanelMotion::SlideFromTop: return SlideFrom({0, 1});
    case PanelMotion::SlideFromBottom: return SlideFrom({0, -1});
    case PanelMotion::Instant: break;
  }
  // Instant moves nothing: its show clip is empty and its hide clip just holds alpha at 0.
  return {AnimationClip(), AnimationClip().Alpha(Curve::Constant(0))};
}

}  // namespace

UIController& AddPanel(Object& object, PanelMotion motion) {
  auto [show, hide] = ClipsOf(motion);
  UIController& panel = AddPanel(object, std::move(show), std::move(hide));
  panel.animator()->unscaledTime = true;
  return panel;
}

UIController& AddPanel(Object& object, AnimationClip show, AnimationClip hide) {
  AddPanelAnimator(object, std::move(show), std::move(hide));
  return object.AddComponent<UIController>();
}

Animator& AddPanelAnimator(Object& object, AnimationClip show, AnimationClip hide) {
  auto& animator = object.AddComponent<Animator>();
  animator.states = {
      {.name = UIController::kInit},
      {.name = UIController::kShow, .clip = std::move(show), .trigger = UIController::kShow},
      {.name = UIController::kHide, .clip = std::move(hide), .trigger = UIController::kHide},
  };
  // Handlers go to the states found in the list at this moment, so the list has to be filled
  // first, and assigning it anew later would drop them.
  UIControllerStateMachine::AttachTo(animator);
  return animator;
}

}  // namespace potluck
