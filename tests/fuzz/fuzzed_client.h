#pragma once

#include <string>

#include "server/connection.h"

namespace potluck {

// A connection that is open while it lives, and keeps the last thing that it was sent.
class FuzzedClient final : public server::Connection {
 public:
  explicit FuzzedClient(server::Endpoint& endpoint) : endpoint_(endpoint) { endpoint_.OnOpen(*this); }
  ~FuzzedClient() override { endpoint_.OnClose(*this); }

  void Say(std::string_view message) {
    if (!closed_) endpoint_.OnMessage(*this, message);
  }

  std::string heard;

 private:
  void Send(std::string_view message) override { heard = message; }
  void Close() override { closed_ = true; }

  server::Endpoint& endpoint_;
  bool closed_ = false;
};

}  // namespace potluck
