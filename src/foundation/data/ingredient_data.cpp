/*
 * Registers `IngredientData` as an asset type; its fields and accessors are in the header.
 */
#include "foundation/data/ingredient_data.h"

#include "foundation/data/tool_data.h"

namespace potluck {

REGISTER_ASSET(IngredientData);

}  // namespace potluck
