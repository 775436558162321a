#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace potluck::server {

// Threads for slow work, such as password hashing, shared fairly among clients: a client, and an account, each have at
// most one piece of work in hand at a time, and the clients whose work waits take turns. However much one client asks,
// from one address or from many, another's work waits for at most one piece of each other client's, spread over the
// threads.
class FairWorkers {
 public:
  using Work = std::function<void()>;

  explicit FairWorkers(int threads);
  FairWorkers(const FairWorkers&) = delete;
  ~FairWorkers();  // finishes the work in hand and drops the rest

  // `done` is called on the worker's thread once `work` has run. `account` is empty where none is known.
  void Add(const std::string& client, const std::string& account, Work work, Work done);

 private:
  struct Piece {
    std::string account;
    Work work;
    Work done;
  };
  struct Queue {
    std::deque<Piece> waiting;
    bool inHand = false;
  };

  void Run();
  std::deque<std::string>::iterator NextTurn();  // whose next piece's account has none in hand

  std::mutex mutex_;
  std::condition_variable ready_;
  std::map<std::string, Queue> clients_;
  std::deque<std::string> turns_;   // clients with work waiting and none in hand
  std::set<std::string> accounts_;  // with a piece in hand
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace potluck::server
