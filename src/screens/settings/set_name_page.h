#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// The page on which the player enters a name.
class SetNamePage : public Component {
 public:
  static inline StaticEvent<const std::string&> OnNameChanged;
};

}  // namespace potluck
