#pragma once

#include "engine/ui/anchors.h"
#include "engine/ui/ui_part.h"

namespace potluck {

class Brush;

// What images and texts have in common.
class Graphic : public Component {
 public:
  Color color;
  // Whether the pointer hits its rectangle, seen or not. Most graphics are decoration, and let the pointer through.
  bool raycastTarget = false;
};

}  // namespace potluck
