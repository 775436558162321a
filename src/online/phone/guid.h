#pragma once

#include <string>

namespace potluck::phone {

// A new id of 36 characters, in the usual five groups.
std::string NewGuid();

}  // namespace potluck::phone
