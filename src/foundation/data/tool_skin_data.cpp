/*
 * Looks up a skin's text, recipe pictures and abilities, and fills in the item that stands for it.
 */
#include "foundation/data/tool_skin_data.h"

#include <algorithm>

#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "engine/core/lists.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sfx_data.h"

namespace potluck {

REGISTER_ASSET(ToolSkinData);

std::string ToolSkinData::locDesc() const { return Localization::Term("Tools/Desc_" + locKey, description); }

Sprite ToolSkinData::GetRecipeState(int state) const {
  // With three pictures, state 5 shows the first; an empty list leaves ElementOrDefault to supply
  // the default.
  return GetSprite(ElementOrDefault(_recipeStatesAddress, InRange(_recipeStatesAddress, state) ? state : 0));
}

bool ToolSkinData::HasAbility(ToolAbility::Type type) const {
  return std::ranges::find(abilities, type, &ToolAbility::type) != abilities.end();
}

// Returns the member itself, and overwrites these four fields on each call, so other values set in
// them do not last.
ToolSkin& ToolSkinData::GetToolSkin() {
  toolSkin.itemID = itemID;
  toolSkin.itemName = objNameEditor;
  toolSkin.itemType = ItemType::ToolSkin;
  toolSkin.catalogKey = "Tool Skins";
  return toolSkin;
}

}  // namespace potluck
