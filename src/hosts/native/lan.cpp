/*
 * Finds this machine's address on the network, prints it with a QR code, and probes whether a
 * server answers there. The printing functions build on each other, from the address to the link
 * to the picture of it. The two probes each open a short TCP connection of their own and close it
 * before they return. Both limit their waits, so that a silent peer cannot hold the caller for
 * good.
 */
#include "hosts/native/lan.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <qrencode.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <memory>

#include "engine/core/strings.h"

namespace potluck {

std::optional<std::string> LanAddress() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return std::nullopt;
  // Frees the whole list on every way out, also when an address is returned from within the loop.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owned(all, freeifaddrs);
  for (const ifaddrs* entry = all; entry; entry = entry->ifa_next) {
    // An interface without an address has a null here, so this test must come before the family is
    // read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) return text;
  }
  return std::nullopt;
}

std::string TerminalQrCode(const std::string& text) {
  // Version 0 lets the library pick the size that fits, and the final 1 keeps upper and lower case
  // apart. Text that cannot be encoded gives null, and so an empty string.
  const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
      QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
  if (!code) return {};
  constexpr int kQuiet = 2;  // light modules all round, which readers need
  const int width = code->width;
  const auto dark = [&](int x, int y) {
    // Only the lowest bit of a module's byte is its colour. Whatever lies outside the code counts
    // as light, which draws the quiet border and lets the loop below run past the edge.
    return x >= 0 && y >= 0 && x < width && y < width && (code->data[y * width + x] & 1) != 0;
  };
  std::string out;
  // Each line of text holds two rows. A code 21 modules wide takes y from -2 to 22, so 13 lines,
  // the last one pairing rows 22 and 23, both border.
  for (int y = -kQuiet; y < width + kQuiet; y += 2) {
    out += "\033[30;47m";  // black on white
    for (int x = -kQuiet; x < width + kQuiet; ++x) {
      const bool top = dark(x, y), bottom = dark(x, y + 1);
      // Full block, upper half, lower half or space: the glyph paints the dark modules and the
      // background shows the light ones.
      out += top && bottom ? "\u2588" : top ? "\u2580" : bottom ? "\u2584" : " ";
    }
    out += "\033[0m\n";
  }
  return out;
}

std::string PlayAt(const std::string& url) {
  return Format("Phones on this network can play at {}\n{}", url, TerminalQrCode(url));
}

std::string WhereToPlay(int port) {
  const auto address = LanAddress();
  if (!address) return "This machine is on no network that phones could reach it by.\n";
  return PlayAt(Format("http://{}:{}/", *address, port));
}

bool ReachableFromNetwork(int port) {
  const auto address = LanAddress();
  sockaddr_in peer{AF_INET, htons(uint16_t(port)), {}};
  if (!address || inet_pton(AF_INET, address->c_str(), &peer.sin_addr) != 1) return false;
  // Non-blocking, so that connect returns at once and the wait is the poll's one second, not the
  // system's much longer one.
  const int link = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (link < 0) return false;
  bool connected = connect(link, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
  if (!connected && errno == EINPROGRESS) {
    pollfd waiting{link, POLLOUT, 0};
    int problem = 0;
    socklen_t length = sizeof problem;
    // A socket turns writable when its connection fails as well as when it succeeds; SO_ERROR
    // tells the two apart.
    connected =
        poll(&waiting, 1, 1000) == 1 && getsockopt(link, SOL_SOCKET, SO_ERROR, &problem, &length) == 0 && problem == 0;
  }
  close(link);
  return connected;
}

bool GameServerAt(const std::string& host, int port) {
  sockaddr_in peer{AF_INET, htons(uint16_t(port)), {}};
  if (inet_pton(AF_INET, host.c_str(), &peer.sin_addr) != 1) return true;
  const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (link < 0) return false;
  const timeval patience{.tv_sec = 2, .tv_usec = 0};  // a busy server still answers in that time
  setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  // On Linux the send timeout also limits how long connect may block.
  setsockopt(link, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  // The rooms' link is opened as the game opens it; another program answers it with anything but a switch.
  const std::string request = Format(
      "GET /rooms HTTP/1.1\r\nHost: {}:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
      host, port);
  std::string answer;
  if (connect(link, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 &&
      send(link, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
    char buffer[256];
    // The status line may come in pieces, so reading goes on until its end, a closed link or a
    // timeout.
    while (answer.find("\r\n") == std::string::npos) {
      const ssize_t got = recv(link, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      answer.append(buffer, size_t(got));
    }
  }
  close(link);
  // Status 101 is the switch to a websocket. With no connection or no reply, the answer is empty
  // and this is false.
  return answer.starts_with("HTTP/1.1 101 ");
}

}  // namespace potluck
