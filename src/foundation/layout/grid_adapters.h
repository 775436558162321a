#pragma once

#include "engine/core/core.h"

namespace potluck {

// Sizes the cells of the grid on its object so that its fixed columns, or rows, fill a length.
class GridLayoutDynamicCellSize : public Component {
 public:
  float cellAspectRatio = 1;  // height over width
  float gridSize = 990;

  void SetConstrainCount(int count);  // the size follows at the next enabling

 private:
  void OnEnable() override { StartRoutine(ResizeAtEndOfFrame()); }
  Routine ResizeAtEndOfFrame();
};

// Spreads the width that the avatars leave free over the gaps of the grid on its object.
class CharacterSlot_GridScaler : public Component {
 public:
  float the_X = 0;  // the spacing
  float the_width = 0;

 private:
  void Start() override;
};

}  // namespace potluck
