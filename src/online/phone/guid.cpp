/*
 * Makes random ids in the hyphenated 8-4-4-4-12 form and checks text against that form.
 */
#include "online/phone/guid.h"

#include <cctype>

#include "engine/core/device.h"

namespace potluck::phone {

std::string NewGuid() {
  Host& host = Device::Current().host();
  const uint64_t halves[] = {host.SecretBits(), host.SecretBits()};
  // Zero padding keeps each half at 16 digits, so the cuts below have 32 to work on and the last
  // takes 12.
  const std::string hex = Format("{:016x}{:016x}", halves[0], halves[1]);
  return Join({hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4), hex.substr(20)}, "-");
}

bool IsGuid(std::string_view text) {
  constexpr std::string_view kForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  if (text.size() != kForm.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast matters: isxdigit is undefined for a negative char.
    const bool isHex = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kForm[i] == '-' ? text[i] != '-' : !isHex) return false;
  }
  return true;
}

}  // namespace potluck::phone
