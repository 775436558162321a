/*
 * Takes a server's URL apart into host, port, security and path prefix, and joins host and port
 * again for the handshake.
 */
#include "hosts/sockets/server_address.h"

#include "engine/core/strings.h"

namespace potluck {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == url.npos) return std::nullopt;
  const std::string_view scheme = url.substr(0, schemeEnd);
  const bool secure = scheme == "wss" || scheme == "https";
  if (!secure && scheme != "ws" && scheme != "http") return std::nullopt;

  url.remove_prefix(schemeEnd + 3);
  if (url.ends_with('/')) url.remove_suffix(1);
  std::string_view host = url.substr(0, url.find('/'));
  const std::string_view prefix = url.substr(host.size());
  int port = secure ? 443 : 80;
  // A host that ends in ']' is an IPv6 address without a port, so its last colon starts no port.
  if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
    // 0 stands for an unreadable port and fails the range check below.
    port = ParseInt(host.substr(colon + 1)).value_or(0);
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  if (host.empty() || port < 1 || port > 65535) return std::nullopt;
  return ServerAddress{std::string(host), port, secure, std::string(prefix)};
}

std::string ServerAddress::authority() const {
  // Parse took the brackets off an IPv6 host; without them its colons would run into the port's.
  return HasText(host, ":") ? Format("[{}]:{}", host, port) : Format("{}:{}", host, port);
}

}  // namespace potluck
