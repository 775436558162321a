/*
 * Runs the answers that services have queued, and appends to and trims their line logs.
 */
#include "online/phone/stand_in.h"

#include <optional>
#include <string>

#include "engine/core/device.h"
#include "engine/data/json.h"

namespace potluck::phone {

void StandIn::Dispatch() {
  // The queue is emptied before the loop, so a call that queues another neither disturbs the loop
  // nor has it run this time.
  for (const Callback<>& call : std::exchange(later_, {})) call();
}

void StandIn::AppendLine(std::string_view fileName, const Json& line) {
  if (!App::Files().Append(fileName, line.Dump() + '\n')) Log::Warning("Could not write to {}", fileName);
}

void StandIn::KeepLogShort(std::string_view fileName) {
  const std::optional<std::string> log = App::Files().Read(fileName);
  if (!log || log->size() <= kMostLogBytes) return;
  // For a log of 300000 bytes the search starts at 168928; cutting after the next line end keeps
  // whole lines only.
  const std::size_t cut = log->find('\n', log->size() - kMostLogBytes / 2);
  const std::string_view kept = cut == std::string::npos ? std::string_view{} : std::string_view(*log).substr(cut + 1);
  if (!App::Files().Write(fileName, kept)) Log::Warning("Could not shorten {}", fileName);
}

}  // namespace potluck::phone
