#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace potluck {

struct ServerAddress {
  // Reads "ws://host:port", "wss://host/prefix", and the same with "http" or "https".
  static std::optional<ServerAddress> Parse(std::string_view url);

  std::string authority() const;  // "host:port"
  bool operator==(const ServerAddress&) const = default;

  std::string host;
  int port = 0;
  bool secure = false;
  std::string prefix;  // of every path, behind a reverse proxy
};

}  // namespace potluck
