#pragma once

#include <string>
#include <string_view>

#include "server/connection.h"

namespace potluck::server {

// What goes out to one client. Socket writes are most of a relay's cost, so stream frames wait here until something
// else is sent or their time is up. Nothing overtakes them.
class Outbox {
 public:
  explicit Outbox(Connection& connection) : connection_(connection) {}

  void Send(std::string_view bytes) {
    if (held_.empty()) return connection_.Send(bytes);
    held_ += bytes;
    Flush();
  }

  void Hold(std::string_view bytes, double until) {
    if (held_.empty()) due_ = until;
    held_ += bytes;
    if (held_.size() > kMostHeld) Flush();
  }

  void FlushIfDue(double now) {
    if (!held_.empty() && now >= due_) Flush();
  }

 private:
  static constexpr std::size_t kMostHeld = 4096;  // bytes

  void Flush() {
    connection_.Send(held_);
    held_.clear();
  }

  Connection& connection_;
  std::string held_;
  double due_ = 0;
};

}  // namespace potluck::server
