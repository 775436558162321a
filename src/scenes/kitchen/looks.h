#pragma once

// What the kitchen's builders share: layers, motions, and small components that only show things.
#include <functional>

#include "engine/anim/animator.h"
#include "engine/ui/ui.h"
#include "scenes/kit/kit.h"

namespace potluck::scenes {

// Sorting orders, all below the popups.
inline constexpr int kHintLayer = 10;
inline constexpr int kFlightLayer = 20;
inline constexpr int kGhostLayer = 30;
inline constexpr int kSheetLayer = 40;

// The templates of each topic.
void DefineObjectTemplates();
void DefineToolTemplates();
void DefineOrderTemplates();
void DefineEffectTemplates();
void DefineBubbleTemplates();
void DefineTipTemplates();

// Gives a node an animator that is at rest, and a listener that plays the clip once. A node may have many.
//   tool.onUsingTool.Wire(Motion(body, Squash()));
Callback<> Motion(Node node, AnimationClip clip, std::string stateName = "");

AnimationClip Squash(float depth = 0.18f);
AnimationClip Shake(float degrees = 7);
AnimationClip Bump();

// A white speech bubble with its tail below.
Node SpeechBubble(Node parent, std::string name);
Node TappingFinger(Node parent, std::string name, float size);
Sprite MoodFace(int face);  // from 0, delighted, to 8

// Calls a function in every frame, for a look that follows some state.
class EachFrame : public Component {
 public:
  std::function<void()> refresh;

 private:
  void Update() override { refresh(); }
};

// A bar whose colour goes from green to red as it empties.
kit::BarParts TimerBar(Node parent, float height);

class PointerHooks : public Component, public PointerDownHandler, public PointerEnterHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { onDown(); }
  void OnPointerEnter(const PointerEvent&) override { onEnter(); }

  Hook onDown, onEnter;
};

}  // namespace potluck::scenes
