#pragma once

#include "engine/data/asset.h"

namespace potluck {

// Marks an asset that the import tool fills from worksheets.
class Worksheet : public Asset {};

}  // namespace potluck
