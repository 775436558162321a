#pragma once

#include <filesystem>
#include <functional>

#include "server/web/network.h"

namespace potluck::server {

struct Site {
  std::filesystem::path folder;
  // Takes the socket of a WebSocket request, unless no service has that path.
  std::function<bool(std::string_view path, tcp::socket& socket, const HttpRequest& request)> upgrade;
};

// Answers a client's requests until it leaves, stalls or upgrades. The site must outlive the socket's context.
void ServeHttp(tcp::socket socket, const Site& site);

}  // namespace potluck::server
