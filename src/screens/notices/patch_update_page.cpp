/*
 * Opens the page on waking if the flag is set, and clears the flag so that it opens once.
 */
#include "screens/notices/patch_update_page.h"

#include "foundation/pages/ui_page_base.h"

namespace potluck {

void PatchUpdatePage::Awake() {
  if (std::exchange(*show, false)) GetComponent<UI_PageBase>()->OpenPage();
}

}  // namespace potluck
