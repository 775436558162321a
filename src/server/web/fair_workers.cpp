#include "server/web/fair_workers.h"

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

void FairWorkers::Add(const std::string& client, Work work, Work done) {
  {
    const std::lock_guard lock(mutex_);
    Queue& queue = clients_[client];
    queue.waiting.emplace_back(std::move(work), std::move(done));
    if (!queue.inHand && queue.waiting.size() == 1) turns_.push_back(client);
  }
  ready_.notify_one();
}

void FairWorkers::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return stopping_ || !turns_.empty(); });
    if (stopping_) return;
    const std::string client = std::move(turns_.front());
    turns_.pop_front();
    Queue& queue = clients_[client];
    auto [work, done] = std::move(queue.waiting.front());
    queue.waiting.pop_front();
    queue.inHand = true;

    lock.unlock();
    work();
    done();
    lock.lock();

    Queue& after = clients_[client];
    after.inHand = false;
    if (after.waiting.empty()) {
      clients_.erase(client);
    } else {
      turns_.push_back(client);
      ready_.notify_one();
    }
  }
}

}  // namespace potluck::server
