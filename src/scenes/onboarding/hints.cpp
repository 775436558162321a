/*
 * Builds a hint as a hidden root holding a bubble and two pointers, and wires it to its cues.
 * BuildHint comes first; the caller then gives the pointers a target and connects the hooks that
 * show and hide the root.
 */
#include "scenes/onboarding/hints.h"

#include "foundation/buttons/button_involk.h"
#include "foundation/layout/to_target_position.h"
#include "scenes/kit/kit.h"

namespace potluck::scenes {
namespace {

constexpr float kHintDelay = 0.4f;  // seconds, for the page under it to settle

Node Pointer(Node parent, const char* name, Vec2 size) {
  Node pointer = parent.Child(name).Size(size);
  pointer.Add<ToTargetPosition>().doOnUpdate = true;
  return pointer.OnClick(pointer.Add<ButtonInvolk>(), &ButtonInvolk::bInvolk);
}

}  // namespace

void Hint::ShowOn(Hook& hook) const { hook.Wire(root, &Object::SetActive, true); }
void Hint::HideOn(Hook& hook) const { hook.Wire(root, &Object::SetActive, false); }

void Hint::AimAt(Node target) const {
  for (ToTargetPosition* pointer : {ring, finger}) {
    // The pointers follow the target's centre, but a tap is passed to the target itself.
    pointer->targetPosition = target.Pivot(kCenter);
    pointer->GetComponent<ButtonInvolk>()->button = target;
  }
}

Hint BuildHint(Node parent, const char* name, Vec2 ringSize) {
  Node root = parent.SafeChild(Format("{}Hint", name)).Hidden();
  // Stays invisible for 0.4 seconds, then fades in fully by 0.6.
  Animate(root, AnimationClip().Alpha({{0, 0}, {kHintDelay, 0}, {kHintDelay + 0.2f, 1}}));

  Node bubble = root.Box("Bubble", kit::kYellow, 40).Outline(kit::kOutline, kit::kInk);
  kit::Body(bubble.AsColumn().Padding({32, 20}).Width(1000).HugHeight(), "Text", Term(Format("Guidance/{}", name)));

  Node ring = Pointer(root, "Ring", ringSize);
  kit::Pulse(ring.Box("Glow", kWhite.WithAlpha(0.15f), 52).Outline(12, kit::kAmber).Inset(-12));
  Node finger = Pointer(root, "Finger", {kit::kTouchSize, kit::kTouchSize});
  // The hand shifts right with the ring's width, up to a limit: a ring 140 wide gives 42 + 20 =
  // 62, and from 1100 on it stays at 350.
  Node hand = kit::Icon(finger, "Hand", "Kitchen/finger", 170).Move(std::min(ringSize.x * 0.3f, 330.f) + 20, -90);
  Animate(hand, AnimationClip().Y({{0, -30}, {0.4f, 0}, {0.8f, -30}}).Looping());
  return {root, bubble, ring, finger};
}

}  // namespace potluck::scenes
