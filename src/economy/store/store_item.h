#pragma once

#include "engine/core/core.h"

namespace potluck {

class Purchasable;

// A tile of the store page.
class StoreItem : public Component {
 public:
  static inline StaticEvent<Purchasable&> OnStoreItemOpen;
};

}  // namespace potluck
