// The threads that share slow work among clients, in this process.
#include <gmock/gmock.h>

#include <future>

#include "server/web/fair_workers.h"

namespace potluck {
namespace {

// Each piece notes that it is in hand and holds its thread until the test lets it go, so that what is in hand at once
// shows who took turns.
class HeldPieces {
 public:
  server::FairWorkers::Work Piece(std::string name) {
    return [this, name] {
      {
        const std::lock_guard lock(mutex_);
        inHand_.push_back(name);
      }
      changed_.notify_all();
      gone_.wait();
    };
  }

  // Those in hand once that many have been taken.
  std::vector<std::string> Await(size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return inHand_.size() >= count; });
    return inHand_;
  }

  void LetGo() { go_.set_value(); }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> inHand_;
  std::promise<void> go_;
  std::shared_future<void> gone_ = go_.get_future().share();
};

// One account asking from four addresses has one piece in hand, however many threads are free: the other thread
// takes the honest client's, which came last.
TEST(FairWorkers, AnAccountHasOnePieceInHandFromAnyNumberOfAddresses) {
  HeldPieces pieces;
  {
    server::FairWorkers workers(2);
    for (int i = 1; i <= 4; ++i) {
      const std::string address = "192.0.2." + std::to_string(i);
      workers.Add(address, "spread", pieces.Piece("spread from " + address), [] {});
    }
    workers.Add("192.0.2.9", "honest", pieces.Piece("honest"), [] {});
    EXPECT_THAT(pieces.Await(2), testing::UnorderedElementsAre("spread from 192.0.2.1", "honest"));
    pieces.LetGo();
  }
}

}  // namespace
}  // namespace potluck
