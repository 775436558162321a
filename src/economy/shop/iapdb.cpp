/*
 * Registers the asset type that holds the currency packs.
 */
#include "economy/shop/iapdb.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"

namespace potluck {

REGISTER_ASSET(IAPDB);

}  // namespace potluck
