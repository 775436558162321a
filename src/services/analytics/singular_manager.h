#pragma once

#include "economy/shop/bundle_type.h"
#include "engine/core/core.h"

namespace potluck {

class Bundle;
class Purchasable;
namespace phone {
struct Product;
}

// Tells the attribution service of the tutorial's end and of every store purchase. Survives scene loads.
class SingularManager : public Component {
 public:
  static inline Instance<SingularManager> instance;

 private:
  void Start() override;

  void GameControllerTutorial_DoneTutorial() const;
  void OnIapPurchased(Purchasable* item, Bundle* bundle, BundleType type, const phone::Product& product) const;
};

}  // namespace potluck
