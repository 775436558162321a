#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "server/web/address_quota.h"
#include "server/web/network.h"

namespace potluck::server {

struct Site {
  std::filesystem::path folder;
  // Takes the socket of a WebSocket request, with its place in its address's quota, unless no service has that path.
  std::function<bool(std::string_view path, tcp::socket& socket, const HttpRequest& request, QuotaShare& share)>
      upgrade;
  std::chrono::steady_clock::duration requestDeadline = std::chrono::seconds(10);  // for a whole request to come in
};

// Answers a client's requests until it leaves, stalls or upgrades. The site must outlive the socket's context.
void ServeHttp(tcp::socket socket, const Site& site, QuotaShare share);

}  // namespace potluck::server
