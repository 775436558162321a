#pragma once

#include <chrono>

#include "engine/core/date_time.h"

namespace potluck::server {

// Reads the system's wall clock and converts it through whole Unix milliseconds, so anything finer
// is dropped.
inline DateTime SystemUtcNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace potluck::server
