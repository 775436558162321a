#pragma once

#include <vector>

#include "economy/items/tool_skin.h"
#include "engine/core/template.h"
#include "foundation/data/obj_data.h"
#include "foundation/data/tool_ability.h"

namespace potluck {

class SfxData;

// One look of a tool, with its sounds, effects and abilities.
class ToolSkinData : public ObjData {
 public:
  std::string _iconAddress;
  std::string _secondaryIconAddress;
  std::string _activeIconAddress;
  std::string _burningIconAddress;
  std::string _secondaryburningIconAddress;
  std::vector<std::string> _recipeStatesAddress;
  bool updateSecondaryInstead = false;  // a change of look swaps the secondary picture, not the main one
  std::string itemID;
  std::string description;
  float bonus = 0;
  std::string bonusTextLocKey;
  std::string abilityDescLocKey;
  Template toolPrefab;
  Template effectPrefab;
  Template altEffectPrefab;
  Template overHeatEffectPrefab;
  Template toolRecipePupPrefab;
  SfxData* cookingSound = nullptr;
  SfxData* overcookingSound = nullptr;
  SfxData* flipSound = nullptr;
  ToolSkin toolSkin;  // the item that is bought and owned
  std::vector<ToolAbility> abilities;
  FIELDS_AFTER(ObjData, _iconAddress, _secondaryIconAddress, _activeIconAddress, _burningIconAddress,
               _secondaryburningIconAddress, _recipeStatesAddress, updateSecondaryInstead, itemID, description, bonus,
               bonusTextLocKey, abilityDescLocKey, toolPrefab, effectPrefab, altEffectPrefab, overHeatEffectPrefab,
               toolRecipePupPrefab, cookingSound, overcookingSound, flipSound, toolSkin, abilities)

  std::string finalLocKey() const override { return "Purchasables/Skin_" + locKey; }
  std::string locDesc() const;

  Sprite GetIcon() const { return GetSprite(_iconAddress); }
  Sprite GetSecondaryIcon() const { return GetSprite(_secondaryIconAddress); }
  Sprite GetActiveIcon() const { return GetSprite(_activeIconAddress); }
  Sprite GetBurningIcon() const { return GetSprite(_burningIconAddress); }
  Sprite GetSecBurningIcon() const { return GetSprite(_secondaryburningIconAddress); }
  Sprite GetRecipeState(int state) const;  // the first one for a state out of range

  bool HasAbility(ToolAbility::Type type) const;
  ToolSkin& GetToolSkin();  // brings its id, name and catalogue up to date first

  void OnValidate() override { GetToolSkin(); }
};

}  // namespace potluck
