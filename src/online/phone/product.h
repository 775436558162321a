/*
 * Holds the data that the store passes to its listener: a product with its price and receipt, and
 * the reasons for which a purchase or the store's start can fail.
 */
#pragma once

#include <string>

namespace potluck::phone {

enum class ProductType { Consumable, NonConsumable, Subscription };

// Something that the phone's store sells.
struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = true;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string receipt;  // JSON, once bought; never log it
};

// The order matches the name table in product.cpp; a new reason goes before Unknown, at the same
// place in both.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

const char* NameOf(PurchaseFailureReason reason);
const char* NameOf(InitializationFailureReason reason);

}  // namespace potluck::phone
