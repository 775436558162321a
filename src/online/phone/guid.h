#pragma once

#include <string>

namespace potluck::phone {

// A new id of 36 characters, in the usual five groups. It is fit to sign a player in with.
std::string NewGuid();

}  // namespace potluck::phone
