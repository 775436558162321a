#pragma once

#include <string>

#include "engine/data/record.h"

namespace potluck {

// Something special that a skin lets its tool do.
struct ToolAbility {
  enum class Type { None, MultiTap, Magnetic, Smarter, SpaceSaver, NoBurning, Manual };

  Type type = Type::None;
  int availableInLevel = 0;
  int intArg = 0;
  float floatArg = 0;
  std::string strArg;
  FIELDS(type, availableInLevel, intArg, floatArg, strArg)
};

}  // namespace potluck
