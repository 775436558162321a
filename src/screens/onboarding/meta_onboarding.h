#pragma once

#include "engine/core/core.h"

namespace potluck {

// Walks a new player through the menus.
class MetaOnboarding : public Component {
 public:
  static inline StaticEvent<int, const std::string&> OnMetaStepAnalytics;  // a finished step's number and text
};

}  // namespace potluck
