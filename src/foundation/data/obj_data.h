#pragma once

#include <string>

#include "engine/core/sprite.h"
#include "engine/data/asset.h"

namespace potluck {

// Base of the named design data: buildings, cuisines, themes, ingredients, recipes, tools and tool skins.
// In all of them, the fields that FIELDS leaves out are state of the running game.
class ObjData : public Asset {
 public:
  std::string objNameEditor;  // its name in the design sheets, shown where there is no translation
  std::string locKey;         // the stem of its terms
  int id = 0;                 // its position in its list of the `LevelDesignData`
  FIELDS(objNameEditor, locKey, id)

  bool syncMarked = false;  // the running import has met its row

  virtual std::string finalLocKey() const { return locKey; }  // the term of its name
  std::string objName() const;                                // as the player reads it

  static Sprite GetSprite(const std::string& address) { return address; }
};

}  // namespace potluck
