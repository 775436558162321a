#include "online/phone/stand_in.h"

#include "engine/core/device.h"
#include "engine/data/json.h"

namespace potluck::phone {

void StandIn::Dispatch() {
  for (const Callback<>& call : std::exchange(later_, {})) call();
}

void StandIn::AppendLine(std::string_view fileName, const Json& line) {
  if (!App::Files().Append(fileName, line.Dump() + '\n')) Log::Warning("Could not write to {}", fileName);
}

}  // namespace potluck::phone
