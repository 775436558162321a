#include "online/phone/guid.h"

#include "engine/core/device.h"

namespace potluck::phone {

std::string NewGuid() {
  Host& host = Device::Current().host();
  const uint64_t halves[] = {host.SecretBits(), host.SecretBits()};
  const std::string hex = Format("{:016x}{:016x}", halves[0], halves[1]);
  return Join({hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4), hex.substr(20)}, "-");
}

}  // namespace potluck::phone
