#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"

namespace potluck {

// Movement over time, in seconds, for an object and its children. It lasts as long as its longest track.
// Place, scale and rotation are relative to where the object rests (they write its Pose).
//   AnimationClip squash = AnimationClip()
//                              .ScaleY({{0, 1}, {0.08f, 0.8f}, {0.25f, 1}})
//                              .On("Shadow").Alpha({{0, 0}, {0.1f, 1}});
class AnimationClip {
 public:
  enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Tint, Picture };

  // A curve, or points to draw a smooth one through.
  struct Keys {
    Keys(Curve curve) : curve(std::move(curve)) {}
    Keys(std::initializer_list<Curve::Point> points) : curve(Curve::Smooth(points)) {}
    Curve curve;
  };

  struct Track {
    std::string path;  // from the animator's object; empty for itself
    Property property;
    Curve curve;
    Color tint;
    std::vector<Sprite> pictures;
  };

  struct Cue {
    float time;
    Callback<> call;
  };

  AnimationClip& On(std::string childPath);  // the tracks that follow move that child

  AnimationClip& X(Keys keys) { return Add(Property::X, std::move(keys)); }
  AnimationClip& Y(Keys keys) { return Add(Property::Y, std::move(keys)); }
  AnimationClip& Scale(Keys keys) { return Add(Property::Scale, std::move(keys)); }
  AnimationClip& ScaleX(Keys keys) { return Add(Property::ScaleX, std::move(keys)); }
  AnimationClip& ScaleY(Keys keys) { return Add(Property::ScaleY, std::move(keys)); }
  AnimationClip& Rotation(Keys keys) { return Add(Property::Rotation, std::move(keys)); }
  AnimationClip& Alpha(Keys keys) { return Add(Property::Alpha, std::move(keys)); }  // of the whole subtree
  AnimationClip& Tint(Color tint, Keys amount);  // blends an image or a text from its own colour (0) to `tint` (1)
  AnimationClip& Pictures(std::vector<Sprite> pictures, float secondsEach);

  AnimationClip& At(float time, Callback<> call);  // once in each pass
  AnimationClip& Lasting(float seconds);           // at least
  AnimationClip& Looping();

  float length() const { return length_; }
  bool loops() const { return loops_; }
  const std::vector<Track>& tracks() const { return tracks_; }
  const std::vector<Cue>& cues() const { return cues_; }

 private:
  AnimationClip& Add(Property property, Keys keys);

  std::vector<Track> tracks_;
  std::vector<Cue> cues_;
  std::string path_;
  float length_ = 0.001f;  // an empty clip still passes its end
  bool loops_ = false;
};

}  // namespace potluck
