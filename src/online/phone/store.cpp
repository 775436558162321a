/*
 * Sells the products that the game has added and answers through the listener. Products come
 * first, then Initialize, whose queued answer opens the store. Purchase puts one product in hand;
 * Answer takes it out and ends in Sell or Fail. Both reply by Later, so the listener is not called
 * inside the request. Sales are logged by product id, and Restore reads that log to hand them out
 * again with new receipts.
 */
#include "online/phone/store.h"

#include <algorithm>
#include <cmath>

#include "engine/core/device.h"
#include "engine/data/json.h"

namespace potluck::phone {
namespace {

constexpr char kPurchasesFile[] = "StorePurchases.jsonl";

std::string MakeReceipt(const Product& product, const std::string& environment) {
  const std::string transaction = Format("{:016X}", Random::Source().Bits());
  const Json order = Json::Object({{"orderId", transaction}, {"productId", product.id}, {"environment", environment}});
  // The order goes into the payload as text, and the payload into the receipt as text, so a reader
  // has to parse three times.
  const Json payload = Json::Object({{"json", order.Dump()}, {"signature", "unsigned-" + transaction}});
  return Json::Object({{"Store", "StandIn"}, {"TransactionID", transaction}, {"Payload", payload.Dump()}}).Dump();
}

}  // namespace

void Store::AddProduct(std::string_view id, ProductType type, float listPrice) {
  if (id.empty() || Find(id)) return;
  // A float such as 4.99f lies a little below 4.99; rounding 498.99998 to 499 and dividing gives
  // the double nearest to 4.99.
  const double price = std::round(listPrice * 100.0) / 100;
  // The game's catalogue lists its prices in pounds, so this store, like a phone's in Britain, charges in them.
  products_.push_back({std::string(id), std::string(id), type, true, Format("£{:.2f}", price), price, "GBP", ""});
}

void Store::Initialize(Listener listener) {
  listener_ = std::move(listener);
  Later([this] {
    // A scripted failure is spent here and leaves initialized_ as it was, so the next Initialize
    // can succeed.
    if (const auto failure = std::exchange(initializationFailure_, {})) return listener_.onInitializeFailed(*failure);
    if (products_.empty()) return listener_.onInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    initialized_ = true;
    listener_.onInitialized();
  });
}

const Product* Store::FindProduct(std::string_view id) const {
  return initialized_ ? const_cast<Store*>(this)->Find(id) : nullptr;
}

void Store::Purchase(std::string_view id) {
  Product* product = initialized_ ? Find(id) : nullptr;
  if (!product) {
    Product unknown;
    unknown.id = unknown.storeSpecificId = id;
    return Fail(unknown, PurchaseFailureReason::ProductUnavailable);
  }
  if (inHand_) return Fail(*product, PurchaseFailureReason::ExistingPurchasePending);

  inHand_ = product;
  if (!script_.empty()) {
    Answer(script_.front());
    script_.pop_front();
  } else if (OnAsk.hasListeners()) {
    OnAsk(*product);
  } else {
    Answer(PurchaseFailureReason::PurchasingUnavailable);
  }
}

void Store::Answer(Outcome outcome) {
  // The hand is emptied first, so a second answer to the same purchase does nothing.
  Product* product = std::exchange(inHand_, nullptr);
  if (!product) return;
  outcome ? Fail(*product, *outcome) : Sell(*product);
}

void Store::Restore(Callback<bool, const std::string&> onDone) {
  if (!supportsRestore) return Later([onDone] { onDone(false, "This store restores nothing"); });
  for (const std::string& line : Split(App::Files().Read(kPurchasesFile).value_or(""), '\n')) {
    Product* product = Find(Json::Parse(line).value_or(Json())["productId"].AsString());
    if (!product) continue;
    product->receipt = MakeReceipt(*product, environment_);
    Later([this, product] { listener_.onBought(*product); });
  }
  // Queued last, so it runs after the onBought calls above.
  Later([onDone] { onDone(true, ""); });
}

Product* Store::Find(std::string_view id) {
  const auto found = std::ranges::find(products_, id, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

void Store::Sell(Product& product) {
  product.receipt = MakeReceipt(product, environment_);
  AppendLine(kPurchasesFile, Json::Object({{"productId", product.id}}));
  Later([this, &product] { listener_.onBought(product); });
}

// The product is taken by value because the callback runs after Purchase has returned, and an
// unknown product is a local there.
void Store::Fail(Product product, PurchaseFailureReason reason) {
  Later([this, product = std::move(product), reason] { listener_.onPurchaseFailed(product, reason); });
}

}  // namespace potluck::phone
