#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "online/phone/product.h"
#include "online/phone/stand_in.h"

namespace potluck::phone {

// The phone's in-app store. The stand-in asks in a dialog and charges nothing.
class Store : public StandIn {
 public:
  struct Listener {
    Callback<> onInitialized;
    Callback<InitializationFailureReason> onInitializeFailed;
    Callback<const Product&> onBought;  // also unasked, for a deferred or restored purchase
    Callback<const Product&, PurchaseFailureReason> onPurchaseFailed;
  };

  static Store& Get() { return Of<Store>(); }

  void InitializeCore(std::string environment) { environment_ = std::move(environment); }
  // A second product of one id is ignored. The stand-in has no price list of its own, and so takes the game's.
  void AddProduct(std::string_view id, ProductType type, float listPrice);
  void Initialize(Listener listener);  // always answers

  const Product* FindProduct(std::string_view id) const;  // none before the store is initialised
  void Purchase(std::string_view id);

  bool supportsRestore = true;
  void Restore(Callback<bool, const std::string&> onDone);

  // The stand-in's dialog.
  using Outcome = std::optional<PurchaseFailureReason>;  // none: bought
  Event<const Product&> OnAsk;
  void Answer(Outcome outcome);

  // Scripting. Each holds for one use; a scripted purchase shows no dialog.
  void ScriptInitialization(InitializationFailureReason reason) { initializationFailure_ = reason; }
  void ScriptPurchase(Outcome outcome) { script_.push_back(outcome); }

 private:
  Product* Find(std::string_view id);
  void Sell(Product& product);
  void Fail(Product product, PurchaseFailureReason reason);

  std::string environment_;
  std::deque<Product> products_;  // never moved: the game keeps pointers
  Listener listener_;
  bool initialized_ = false;
  Product* inHand_ = nullptr;
  std::optional<InitializationFailureReason> initializationFailure_;
  std::deque<Outcome> script_;
};

}  // namespace potluck::phone
