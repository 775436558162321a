#pragma once

#include <string_view>

namespace potluck {

// Three numbers. Saves and the backend's version gate compare it as the decimal a.bc.
inline constexpr std::string_view kAppVersion = "1.0.0";

}  // namespace potluck
