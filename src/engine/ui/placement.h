#pragma once

#include <vector>

#include "engine/core/object.h"

namespace potluck {

// An active object, with all that it inherits from those above it.
struct Placement {
  Object* object = nullptr;
  Affine toWorld;
  // As toWorld, but with no pose that makes it smaller than at rest. Only its scale counts: a graphic that an
  // animation grows in or shrinks away is rasterised once, at the size that it rests at.
  Affine restToWorld;  // only for drawing
  bool atRest = true;  // whether restToWorld is toWorld
  Rect rect;           // in its own coordinates
  Rect clip;           // in the world
  Color tint;
  int order = 0;
  int treeIndex = 0;  // decides within one order
  bool hittable = true;
};

enum class PlacementsFor {
  Drawing,     // the graphics that are not faded out, with pressed controls sunk
  Hitting,     // the graphics that take the pointer
  Inspection,  // all objects that are not faded out
};

// Fills the list from the current device's scenes, back to front.
void ListPlacements(PlacementsFor purpose, std::vector<Placement>& placements);

}  // namespace potluck
