#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// A badge that advertises one special offer.
class OfferAlert : public Component {
 public:
  std::string id;
};

}  // namespace potluck
