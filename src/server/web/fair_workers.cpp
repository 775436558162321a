/*
 * Pieces wait in a queue per client, and turns_ orders the clients. A worker takes the first
 * client whose next piece's account is free, runs that piece without the lock, then sends the
 * client to the back if it has more. mutex_ guards the queues, turns and accounts.
 */
#include "server/web/fair_workers.h"

#include <algorithm>

namespace potluck::server {

FairWorkers::FairWorkers(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

FairWorkers::~FairWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void FairWorkers::Add(const std::string& client, const std::string& account, Work work, Work done) {
  {
    const std::lock_guard lock(mutex_);
    Queue& queue = clients_[client];
    queue.waiting.push_back({account, std::move(work), std::move(done)});
    // Keeps a client in turns_ at most once: a second piece makes the size 2 and adds no turn, and
    // a client with work in hand gets its turn back from Run.
    if (!queue.inHand && queue.waiting.size() == 1) turns_.push_back(client);
  }
  ready_.notify_all();
}

std::deque<std::string>::iterator FairWorkers::NextTurn() {
  return std::ranges::find_if(turns_, [&](const std::string& client) {
    // A client in turns_ has at least one piece waiting, so there is a front to read.
    const std::string& account = clients_[client].waiting.front().account;
    return account.empty() || !accounts_.contains(account);
  });
}

void FairWorkers::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return stopping_ || NextTurn() != turns_.end(); });
    if (stopping_) return;
    const auto turn = NextTurn();
    const std::string client = std::move(*turn);
    turns_.erase(turn);
    Queue& queue = clients_[client];
    Piece piece = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    queue.inHand = true;
    if (!piece.account.empty()) accounts_.insert(piece.account);

    lock.unlock();
    piece.work();
    piece.done();
    lock.lock();

    accounts_.erase(piece.account);
    Queue& after = clients_[client];
    after.inHand = false;
    if (after.waiting.empty()) {
      clients_.erase(client);
    } else {
      turns_.push_back(client);
    }
    ready_.notify_all();  // a piece of the same account may wait in another client's turn
  }
}

}  // namespace potluck::server
