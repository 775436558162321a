/*
 * Registers BuildingData as an asset, with the full ThemeData type at hand.
 */
#include "foundation/data/building_data.h"

#include "foundation/data/theme_data.h"

namespace potluck {

REGISTER_ASSET(BuildingData);

}  // namespace potluck
