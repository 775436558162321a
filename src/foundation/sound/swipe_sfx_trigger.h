#pragma once

#include "engine/core/core.h"

namespace potluck {

class SfxController;
class SnapScroller;

// Plays a sound when a paged scroller turns to another page.
class SwipeSFXTrigger : public Component {
 public:
  // By default those on this object.
  Ref<SnapScroller> scrollSnap;
  Ref<SfxController> sfxController;

 private:
  void Start() override;
  void OnPageChanged(int page);

  int currentPage = 0;
};

}  // namespace potluck
