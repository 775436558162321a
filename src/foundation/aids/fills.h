#pragma once

#include "engine/core/core.h"

namespace potluck {

// Keeps the fill of its image equal to that of its parent's.
class CopyFillOffset : public Component {
 private:
  void Update() override;
};

// Fills an image a step at a time.
class Controller : public Component {
 public:
  float ClickFill_Amount = 0.1f;

  void IncreaseFill(Object* FillTarget);
};

}  // namespace potluck
