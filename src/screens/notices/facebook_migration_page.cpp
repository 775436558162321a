/*
 * Opens one page in two forms: the cloud button and description box show only when a backup was
 * found, and the title follows suit.
 */
#include "screens/notices/facebook_migration_page.h"

#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {

void FacebookMigrationPage::Show(bool backupFound) {
  SetAllActive({cloudBtn, descBox}, backupFound);
  GetComponent<UI_PageBase>()->OpenPage();
  titleText->SetTerm(backupFound ? "System/Backup_Found" : "System/Backingup");
}

}  // namespace potluck
