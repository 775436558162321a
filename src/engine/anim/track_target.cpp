/*
 * Binds one track of a clip to the object and component that it drives, and writes the curve's
 * value there. The constructor does the lookups once and keeps the alpha, color or sprite it
 * finds; Write works from those kept values, so its results do not build up from frame to frame,
 * and Restore puts them back. When the path finds no object, the error is logged once and both
 * calls change nothing.
 */
#include "engine/anim/track_target.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace potluck {

using enum AnimationClip::Property;

TrackTarget::TrackTarget(Object& root, const AnimationClip::Track& track)
    : property_(track.property), object_(track.path.empty() ? &root : root.Find(track.path)) {
  if (!object_) {
    Log::Error("{} has no child \"{}\" to animate", root.path(), track.path);
  } else if (property_ == Alpha) {
    group_ = object_->GetComponent<CanvasGroup>();
    if (!group_) group_ = object_->AddComponent<CanvasGroup>();
    // An Alpha track has no color to keep, so the alpha channel holds the group's own alpha.
    restingColor_.a = group_->alpha;
  } else if (property_ == Tint || property_ == Picture) {
    image_ = object_->GetComponent<Image>();
    text_ = object_->GetComponent<Text>();
    if (color()) restingColor_ = *color();
    if (image_) restingPicture_ = image_->sprite;
  }
}

Color* TrackTarget::color() const { return image_ ? &image_->color : text_ ? &text_->color : nullptr; }

void TrackTarget::Write(const AnimationClip::Track& track, float time) {
  const float value = track.curve.Evaluate(time);
  // The curve scales the resting alpha: a value of 0.5 on a group that rested at 0.5 gives 0.25.
  if (group_) group_->alpha = Clamp01(value) * restingColor_.a;
  if (property_ == Tint && color()) *color() = Lerp(restingColor_, track.tint, value);
  if (property_ == Picture && image_)
    image_->sprite = track.pictures[std::clamp(FloorToInt(value), 0, Count(track.pictures) - 1)];
  WritePose(value);
}

void TrackTarget::Restore() {
  if (group_) group_->alpha = restingColor_.a;
  if (property_ == Tint && color()) *color() = restingColor_;
  if (property_ == Picture && image_) image_->sprite = restingPicture_;
  // Poses return to fixed neutral values, not to recorded ones: 1 for scales, 0 for offsets and
  // rotation.
  WritePose(property_ == Scale || property_ == ScaleX || property_ == ScaleY ? 1 : 0);
}

void TrackTarget::WritePose(float value) {
  if (!object_) return;
  Pose& pose = object_->transform.pose;
  switch (property_) {
    case X: pose.offset.x = value; break;
    case Y: pose.offset.y = value; break;
    case Scale: pose.scale = {value, value}; break;
    case ScaleX: pose.scale.x = value; break;
    case ScaleY: pose.scale.y = value; break;
    case Rotation: pose.rotation = value; break;
    default: break;
  }
}

}  // namespace potluck
