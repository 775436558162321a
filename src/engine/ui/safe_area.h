#pragma once

#include "engine/core/component.h"

namespace potluck {

// Keeps its object clear of notches and system bars. Its parent is expected to fill the screen.
class SafeArea : public Component {
 private:
  void OnEnable() override { Update(); }
  void Update() override;
};

// Keeps its object no wider than `most`, in the middle of its parent and at least `margin` from each of its sides: on
// a screen wider than a page is made for, the page stands as on the widest shape it is made for, rather than stretching
// its rows and buttons across the screen. Its parent is expected to fill the screen's width.
class WidthLimit : public Component {
 public:
  float most = 0;    // canvas units
  float margin = 0;  // canvas units on each side

 private:
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace potluck
