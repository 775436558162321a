/*
 * Picks the displayed name: without a `locKey`, the sheet name is used untranslated.
 */
#include "foundation/data/obj_data.h"

#include "foundation/localization/localization.h"

namespace potluck {

std::string ObjData::objName() const {
  return locKey.empty() ? objNameEditor : Localization::Term(finalLocKey(), objNameEditor);
}

}  // namespace potluck
