/*
 * Gives the failure reasons their names by using the enum value as an index, so each table must
 * keep the order of its enum.
 */
#include "online/phone/product.h"

#include "engine/core/lists.h"

namespace potluck::phone {

const char* NameOf(PurchaseFailureReason reason) {
  constexpr const char* kNames[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                    "SignatureInvalid",      "UserCancelled",           "PaymentDeclined",
                                    "DuplicateTransaction"};
  const int index = static_cast<int>(reason);
  // Unknown has the value 7, one past the last index of the table, and so gets its name here.
  return InRange(kNames, index) ? kNames[index] : "Unknown";
}

const char* NameOf(InitializationFailureReason reason) {
  constexpr const char* kNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
  return kNames[static_cast<int>(reason)];
}

}  // namespace potluck::phone
