#pragma once

#include <string>
#include <string_view>

namespace potluck::phone {

// A new id of 36 characters, in the usual five groups. It is fit to sign a player in with.
std::string NewGuid();
bool IsGuid(std::string_view text);  // of that form, in hex digits of either case

}  // namespace potluck::phone
