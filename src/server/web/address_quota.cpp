#include "server/web/address_quota.h"

namespace potluck::server {

QuotaShare AddressQuota::Take(const asio::ip::address& address) {
  {
    const std::scoped_lock lock(mutex_);
    int& held = held_[address];
    if (held >= mostEach_) return nullptr;
    ++held;
  }
  // The share keeps the quota alive: a session may end after the server that counted it.
  return QuotaShare(this, [quota = shared_from_this(), address](const void*) { quota->Release(address); });
}

int AddressQuota::held(const asio::ip::address& address) const {
  const std::scoped_lock lock(mutex_);
  const auto found = held_.find(address);
  return found == held_.end() ? 0 : found->second;
}

void AddressQuota::Release(const asio::ip::address& address) {
  const std::scoped_lock lock(mutex_);
  const auto found = held_.find(address);
  if (found != held_.end() && --found->second <= 0) held_.erase(found);
}

}  // namespace potluck::server
