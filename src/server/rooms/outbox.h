#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/connection.h"

namespace potluck::server {

class Outbox;

// Bytes that several outboxes may send without each keeping a copy, such as what a room keeps for later joiners.
using SharedBytes = std::shared_ptr<const std::string>;

// The outboxes that hold frames, by the time at which they are due, and those that send at their client's pace. Every
// hold lasts equally long, so that is also the order in which they began. An outbox may appear more than once; only its
// latest time counts.
struct HeldOutboxes {
  struct Entry {
    double due;
    Outbox* outbox;
  };

  // Lets those that are due send what they hold, and those that are behind their client send what it has room for.
  void FlushDue(double now);

  std::deque<Entry> entries;
  std::vector<Outbox*> behind;
};

// What goes out to one client. Socket writes are most of a relay's cost, so stream frames wait here until something
// else is sent or their time is up. Nothing overtakes them.
//
// A large answer, such as a room's replay to a newcomer, leaves at the pace the client reads it, a piece at a time once
// what went before has nearly all left, and what is sent meanwhile waits behind it: sent at once, it could outgrow the
// socket's backlog, which closes the client. A client that falls that far behind is closed here.
class Outbox {
 public:
  static constexpr std::size_t kPaceBytes = 64 << 10;  // that may wait in the socket before the next piece goes
  static constexpr std::size_t kMostBehind = 4 << 20;  // bytes, as much as the socket's own backlog

  Outbox(Connection& connection, HeldOutboxes& held) : connection_(connection), waiting_(held) {}
  ~Outbox() {
    std::erase_if(waiting_.entries, [this](const HeldOutboxes::Entry& entry) { return entry.outbox == this; });
    std::erase(waiting_.behind, this);
  }
  Outbox(const Outbox&) = delete;
  Outbox& operator=(const Outbox&) = delete;

  void Send(std::string_view bytes) {
    if (behind_) return Queue(std::make_shared<const std::string>(bytes));
    if (held_.empty()) return connection_.Send(bytes);
    held_ += bytes;
    Flush();
  }

  // Each piece holds whole messages. What the socket has room for leaves at once, as it does for most answers.
  void SendPaced(const std::vector<SharedBytes>& pieces) {
    if (!held_.empty()) Flush();
    const bool wasBehind = isBehind();
    std::string now;  // what leaves at once, in one piece, as the socket's buffers take it best
    for (const SharedBytes& piece : pieces) {
      if (!behind_ && connection_.backlog() + now.size() < kPaceBytes) {
        now += *piece;
      } else {
        Queue(piece);
      }
    }
    if (!now.empty()) connection_.Send(now);
    if (!wasBehind && isBehind()) waiting_.behind.push_back(this);
  }

  void Hold(std::string_view bytes, double until) {
    if (behind_) return Queue(std::make_shared<const std::string>(bytes));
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

  bool isBehind() const { return behind_ != nullptr; }

  // False once it has caught up.
  bool Feed() {
    while (behind_ && connection_.backlog() < kPaceBytes) {
      behind_->bytes -= behind_->pieces.front()->size();
      connection_.Send(*behind_->pieces.front());
      behind_->pieces.pop_front();
      if (behind_->pieces.empty()) behind_.reset();
    }
    return isBehind();
  }

 private:
  static constexpr std::size_t kMostHeld = 4096;  // bytes

  void Flush() {
    connection_.Send(held_);
    held_.clear();
  }

  void Queue(SharedBytes bytes) {
    if (!behind_) behind_ = std::make_unique<Behind>();
    if (behind_->bytes + bytes->size() > kMostBehind) {
      behind_.reset();
      std::erase(waiting_.behind, this);
      connection_.cut = "it fell too far behind what was sent to it";
      return connection_.Close();
    }
    behind_->bytes += bytes->size();
    behind_->pieces.push_back(std::move(bytes));
  }

  Connection& connection_;
  HeldOutboxes& waiting_;
  std::string held_;
  double due_ = 0;
  // What waits for the client to read what went before. Every client has an outbox, and few are ever behind.
  struct Behind {
    std::deque<SharedBytes> pieces;
    std::size_t bytes = 0;
  };
  std::unique_ptr<Behind> behind_;
};

inline void HeldOutboxes::FlushDue(double now) {
  while (!entries.empty() && entries.front().due <= now) {
    Outbox* outbox = entries.front().outbox;
    entries.pop_front();
    outbox->FlushIfDue(now);
  }
  std::erase_if(behind, [](Outbox* outbox) { return !outbox->Feed(); });
}

}  // namespace potluck::server
