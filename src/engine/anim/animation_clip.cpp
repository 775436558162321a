/*
 * Builds a clip through chained calls that each return the clip itself. On() sets the path that
 * later tracks copy, so it must come before them, and tracks and cues can only lengthen the clip.
 */
#include "engine/anim/animation_clip.h"

namespace potluck {

AnimationClip& AnimationClip::On(std::string childPath) {
  path_ = std::move(childPath);
  return *this;
}

AnimationClip& AnimationClip::Add(Property property, Keys keys) {
  // The duration is read first because the curve is moved away below.
  Lasting(keys.curve.duration());
  tracks_.push_back({path_, property, std::move(keys.curve)});
  return *this;
}

AnimationClip& AnimationClip::Tint(Color tint, Keys amount) {
  Add(Property::Tint, std::move(amount));
  tracks_.back().tint = tint;
  return *this;
}

AnimationClip& AnimationClip::Pictures(std::vector<Sprite> pictures, float secondsEach) {
  if (pictures.empty()) return *this;
  const auto count = static_cast<float>(pictures.size());
  // The value rises by one per picture: 4 pictures of 0.1 seconds run from 0 to 4 in 0.4 seconds.
  Add(Property::Picture, Curve::Straight({{0, 0}, {count * secondsEach, count}}));
  tracks_.back().pictures = std::move(pictures);
  return *this;
}

AnimationClip& AnimationClip::At(float time, Callback<> call) {
  cues_.push_back({time, std::move(call)});
  return Lasting(time);
}

AnimationClip& AnimationClip::Lasting(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

AnimationClip& AnimationClip::Looping() {
  loops_ = true;
  return *this;
}

}  // namespace potluck
