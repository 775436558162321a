#pragma once

#include "services/save/save_records.h"

namespace potluck {

// A bundle of the store on offer, with when its offer began, as the save keeps it.
using ActiveBundle = SaveRecords::ActiveBundle;

}  // namespace potluck
