#pragma once

#include <optional>
#include <string_view>

namespace potluck {

// Reads a whole text such as "-12", "+.5" or "1.5e3", whatever the locale. None for other text and on overflow.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace potluck
