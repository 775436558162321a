#include "online/phone/guid.h"

#include "engine/core/device.h"

namespace potluck::phone {

std::string NewGuid() {
  // Such an id can sign a player in, and the game's draws show in play. So the device's own secret id is stirred in.
  uint64_t halves[2] = {Random::Source().Bits(), Random::Source().Bits()};
  int turn = 0;
  for (const char letter : App::System().deviceId) {
    uint64_t& half = halves[turn++ % 2];
    half = RandomSource(half + static_cast<unsigned char>(letter)).Bits();
  }
  const std::string hex = Format("{:016x}{:016x}", halves[0], halves[1]);
  return Join({hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4), hex.substr(20)}, "-");
}

}  // namespace potluck::phone
