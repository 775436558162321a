/*
 * Registers `RecipeData` as an asset type; its fields and accessors are in the header.
 */
#include "foundation/data/recipe_data.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/tool_data.h"

namespace potluck {

REGISTER_ASSET(RecipeData);

}  // namespace potluck
