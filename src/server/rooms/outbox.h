#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "server/connection.h"

namespace potluck::server {

class Outbox;

// The outboxes that hold frames, by the time at which they are due. Every hold lasts equally long, so that is also the
// order in which they began. An outbox may appear more than once; only its latest time counts.
struct HeldOutboxes {
  struct Entry {
    double due;
    Outbox* outbox;
  };

  // Lets those that are due send what they hold.
  void FlushDue(double now);

  std::deque<Entry> entries;
};

// What goes out to one client. Socket writes are most of a relay's cost, so stream frames wait here until something
// else is sent or their time is up. Nothing overtakes them.
class Outbox {
 public:
  Outbox(Connection& connection, HeldOutboxes& held) : connection_(connection), waiting_(held) {}
  ~Outbox() {
    std::erase_if(waiting_.entries, [this](const HeldOutboxes::Entry& entry) { return entry.outbox == this; });
  }
  Outbox(const Outbox&) = delete;
  Outbox& operator=(const Outbox&) = delete;

  void Send(std::string_view bytes) {
    if (held_.empty()) return connection_.Send(bytes);
    held_ += bytes;
    Flush();
  }

  void Hold(std::string_view bytes, double until) {
    if (held_.empty()) {
      due_ = until;
      waiting_.entries.push_back({until, this});
    }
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
  HeldOutboxes& waiting_;
  std::string held_;
  double due_ = 0;
};

inline void HeldOutboxes::FlushDue(double now) {
  while (!entries.empty() && entries.front().due <= now) {
    Outbox* outbox = entries.front().outbox;
    entries.pop_front();
    outbox->FlushIfDue(now);
  }
}

}  // namespace potluck::server
