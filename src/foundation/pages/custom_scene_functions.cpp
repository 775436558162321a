/*
 * Raises ClosePageEvent directly rather than through ClosePage, so the static page events stay
 * silent.
 */
#include "foundation/pages/custom_scene_functions.h"

#include "foundation/pages/ui_page_base.h"

namespace potluck {

void CustomSceneFunctions::CloseAllPages() {
  for (const UI_PageBase* page : FindComponents<UI_PageBase>(Search::IncludeInactive)) page->ClosePageEvent();
}

}  // namespace potluck
