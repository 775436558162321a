/*
 * Listens to the scroller from the start and remembers the last page it reported, so that a
 * repeated report of the same page stays silent.
 */
#include "foundation/sound/swipe_sfx_trigger.h"

#include "engine/ui/snap_scroller.h"
#include "foundation/sound/sfx_controller.h"

namespace potluck {

void SwipeSFXTrigger::Start() {
  if (!scrollSnap) scrollSnap = GetComponent<SnapScroller>();
  if (!sfxController) sfxController = GetComponent<SfxController>();
  if (scrollSnap) scrollSnap->onPageChanged.Add(this, &SwipeSFXTrigger::OnPageChanged);
}

void SwipeSFXTrigger::OnPageChanged(int page) {
  if (sfxController && std::exchange(currentPage, page) != page) sfxController->Play();
}

}  // namespace potluck
