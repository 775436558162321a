#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/placement.h"

// The current device's screen as a player finds it, for the simulator and for tests. Places are in canvas units.
namespace potluck {

struct VisibleObject {
  Ref<Object> object;
  std::string path;
  Rect rect;               // the part that is on the screen and not clipped
  Rect whole;              // all of it, on the screen or not
  Rect clip;               // what its clipping parents and the screen leave of the world
  std::string text;        // without tags
  std::string picture;     // its sprite's path
  bool box = false;        // it fills a box with colour, without a picture
  bool tappable = false;   // it handles presses or clicks itself, and is interactable; it may still be covered
  bool draggable = false;  // it handles drags itself
  // How its text is set in its rectangle: where the lines are, whether they fit, and at what size.
  Rect ink;
  bool textFits = true;
  float fontSize = 0;

  bool hasContent() const { return !text.empty() || !picture.empty() || box || tappable || draggable; }
};

// Every active object that is on the screen and not faded out, back to front; mere containers too.
std::vector<VisibleObject> ListVisible();

// What the pointer would hit, as the screen is when it is made: for asking about many points of one frame.
class HitMap {
 public:
  HitMap();

  // The topmost object that the pointer would hit at a point, if any.
  Object* ObjectAt(Vec2 point) const;
  // Whether a press at the point would reach the object: it hits the object, something inside it, or the control that
  // the object is part of.
  bool PressReaches(Vec2 point, const Object& object) const;

 private:
  std::vector<Placement> placements_;
};

// The same, for a single point.
inline Object* ObjectAt(Vec2 point) { return HitMap().ObjectAt(point); }
inline bool PressReaches(Vec2 point, const Object& object) { return HitMap().PressReaches(point, object); }

}  // namespace potluck
