// Bounds the connections that one network address holds at once, so that a single client cannot take every socket that
// the server may open and lock the others out. Used from both services' threads.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "server/web/network.h"

namespace potluck::server {

// A connection's place in its address's quota: held while any copy lives.
using QuotaShare = std::shared_ptr<const void>;

class AddressQuota : public std::enable_shared_from_this<AddressQuota> {
 public:
  explicit AddressQuota(int mostEach) : mostEach_(mostEach) {}

  // Empty when the address holds its most already.
  QuotaShare Take(const asio::ip::address& address);

  int held(const asio::ip::address& address) const;

 private:
  void Release(const asio::ip::address& address);

  const int mostEach_;
  mutable std::mutex mutex_;
  std::map<asio::ip::address, int> held_;
};

}  // namespace potluck::server
