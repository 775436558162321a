#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace potluck {
class Json;
}

namespace potluck::phone {

// Base of the phone's services. Each has the calls of the real thing and an honest stand-in behind them: nothing is
// charged and nothing is reported to anyone.
class StandIn : public Service {
 public:
  // A log that only grows would in the end fill the phone's storage, saves and all: once it passes this many bytes,
  // its older half goes as its service starts.
  static constexpr std::size_t kMostLogBytes = 256 << 10;

 protected:
  // Runs in a later frame, in order: a service never answers inside the call.
  void Later(Callback<> call) { later_.push_back(std::move(call)); }
  void Dispatch() override;

  static void AppendLine(std::string_view fileName, const Json& line);
  static void KeepLogShort(std::string_view fileName);

 private:
  std::vector<Callback<>> later_;
};

}  // namespace potluck::phone
