#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"

namespace potluck {

class CanvasGroup;
class Image;
class Text;

// What one track of a playing clip writes to, and what was there before.
class TrackTarget {
 public:
  TrackTarget(Object& root, const AnimationClip::Track& track);

  void Write(const AnimationClip::Track& track, float time);
  void Restore();

 private:
  void WritePose(float value);
  Color* color() const;

  AnimationClip::Property property_;
  Ref<Object> object_;
  Ref<CanvasGroup> group_;
  Ref<Image> image_;
  Ref<Text> text_;
  Color restingColor_;
  Sprite restingPicture_;
};

}  // namespace potluck
