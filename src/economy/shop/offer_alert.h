#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

class Text;

// A badge that advertises one special offer, with its countdown. The wardrobe shows it while that offer is on.
class OfferAlert : public Component {
 public:
  std::string id;
  Ref<Text> timer;

 private:
  void Awake() override;
};

}  // namespace potluck
