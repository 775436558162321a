/*
 * Builds the small looks that the kitchen's builders share, and registers the kitchen's templates
 * topic by topic. Motion turns a clip into a listener: it adds a state to the node's animator, and
 * calling the listener plays that state, which then falls back to rest. The clip makers supply
 * short squashes, shakes and bumps for it, while the node builders return their node or bar so
 * that the caller can place it.
 */
#include "scenes/kitchen/looks.h"

#include "scenes/kitchen/kitchen_pieces.h"

namespace potluck::scenes {

void DefineKitchenTemplates() {
  DefineObjectTemplates();
  DefineToolTemplates();
  DefineOrderTemplates();
  DefineEffectTemplates();
  DefineBubbleTemplates();
  DefineTipTemplates();
}

Callback<> Motion(Node node, AnimationClip clip, std::string stateName) {
  Animator& animator = node.Ensure<Animator>();
  if (animator.states.empty()) animator.states.push_back({.name = "Rest"});
  // The count includes the rest state, so on a fresh animator the first unnamed motion is "Motion
  // 1" and the next "Motion 2". A name given by the caller has to differ from the node's other
  // states, because the listener plays its state by name.
  if (stateName.empty()) stateName = Format("Motion {}", animator.states.size());
  animator.states.push_back({.name = stateName, .clip = std::move(clip), .trigger = stateName, .next = "Rest"});
  return {animator, [&animator, stateName] { animator.Play(stateName); }};
}

AnimationClip Squash(float depth) {
  return AnimationClip()
      .ScaleX({{0, 1 + depth}, {0.1f, 1 - depth / 3}, {0.2f, 1}})
      .ScaleY({{0, 1 - depth}, {0.1f, 1 + depth / 3}, {0.2f, 1}});
}

AnimationClip Shake(float degrees) {
  return AnimationClip().Rotation({{0, 0}, {0.07f, degrees}, {0.17f, -degrees}, {0.27f, degrees / 2}, {0.36f, 0}});
}

AnimationClip Bump() { return AnimationClip().Scale({{0, 1}, {0.1f, 1.3f}, {0.28f, 1}}); }

Node SpeechBubble(Node parent, std::string name) {
  Node bubble = parent.Box(std::move(name), kWhite, 30).Outline(6, kit::kInk);
  bubble.Picture("Tail", "Kitchen/bubble_tail").Floating().Size(63, 54).CenterAt(kBottom, {0, -15});
  return bubble;
}

Node TappingFinger(Node parent, std::string name, float size) {
  Node tapper = parent.Child(std::move(name)).Size(size);
  tapper.Picture("Ring", "Kitchen/fx_ring").Size(size * 0.7f).CenterAt({0.44f, 0.88f});
  tapper.Picture("Finger", "Kitchen/finger");
  Animate(tapper, AnimationClip()
                      .On("Finger")
                      .Y({{0, -size / 6}, {0.25f, 0}, {0.7f, -size / 6}})
                      .Scale({{0, 1.1f}, {0.25f, 0.92f}, {0.7f, 1.1f}})
                      .On("Ring")
                      .Scale({{0.2f, 0}, {0.65f, 1.2f}})
                      .Alpha({{0.35f, 1}, {0.65f, 0}})
                      .Looping());
  return tapper;
}

Sprite MoodFace(int face) { return Format("Kitchen/mood_{}", face); }

kit::BarParts TimerBar(Node parent, float height) {
  const kit::BarParts bar = kit::Bar(parent, "Timer", kit::kGreen, height);
  Image& fill = bar.fill.Get<Image>();
  fill.fillAmount = 1;
  // Both limits are strict: exactly half is already yellow, and exactly a quarter is red.
  bar.fill.Add<EachFrame>().refresh = [&fill] {
    fill.color = fill.fillAmount > 0.5f ? kit::kGreen : fill.fillAmount > 0.25f ? kit::kYellow : kit::kRed;
  };
  return bar;
}

}  // namespace potluck::scenes
