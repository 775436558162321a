#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace potluck::server {

// Threads for slow work, such as password hashing, shared fairly among clients: a client has at most one piece of
// work in hand at a time, and the clients whose work waits take turns. However much one client asks, another's work
// waits for at most one piece of each other client's, spread over the threads.
class FairWorkers {
 public:
  using Work = std::function<void()>;

  explicit FairWorkers(int threads);
  FairWorkers(const FairWorkers&) = delete;
  ~FairWorkers();  // finishes the work in hand and drops the rest

  // `done` is called on the worker's thread once `work` has run.
  void Add(const std::string& client, Work work, Work done);

 private:
  struct Queue {
    std::deque<std::pair<Work, Work>> waiting;
    bool inHand = false;
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::map<std::string, Queue> clients_;
  std::deque<std::string> turns_;  // clients with work waiting and none in hand
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace potluck::server
