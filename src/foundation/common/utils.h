#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace potluck {

class Component;

// Diagnostic log lines in a colour, tagged with where they come from.
struct Utils {
  static constexpr Color defaultColor{0.63f, 0.63f, 0.63f};

  static void Log(std::string_view message, Color color = defaultColor);
  static void Log(std::string_view message, const Component* script, Color color = defaultColor);
  static void Log(std::string_view message, std::string_view typeName, Color color = defaultColor);
};

}  // namespace potluck
