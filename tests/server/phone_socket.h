// A phone's link to the real server program from a network address of its own, whose reading the test controls: it can
// stop reading for a while, read at a set pace, or never read, as a phone loading a scene or on a slow network does, or
// as a hostile client does.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "server/real_server.h"
#include "server/web/frame_length.h"

namespace potluck {

// The server's resident memory, in megabytes, and the files it holds open.
inline double ResidentMegabytes(pid_t server) {
  const std::string statm = ReadWholeFile(Format("/proc/{}/statm", server)).value_or("0 0");
  return static_cast<double>(ParseInt(Split(statm, ' ')[1]).value_or(0)) * static_cast<double>(getpagesize()) / 1e6;
}
inline int OpenFiles(pid_t server) {
  const auto files = std::filesystem::directory_iterator(Format("/proc/{}/fd", server));
  return static_cast<int>(std::distance(begin(files), end(files)));
}

// Frames by hand, with a thread that reads into a queue of messages unless told to stop.
class PhoneSocket {
 public:
  PhoneSocket(const std::string& from, int port, std::string_view path, int receiveBufferBytes = 128 << 10) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBufferBytes > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof(int));
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{
        .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
      return;
    const std::string upgrade = Format(
        "GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        path);
    if (!WriteAll(upgrade)) return;
    std::string answer;
    char byte = 0;
    while (!answer.ends_with("\r\n\r\n") && ::recv(socket_, &byte, 1, 0) == 1) answer += byte;
    if (!answer.starts_with("HTTP/1.1 101")) return;
    open_ = true;
    reader_ = std::thread([this] { Read(); });
  }
  ~PhoneSocket() {
    stop_ = true;
    ::shutdown(socket_, SHUT_RDWR);
    if (reader_.joinable()) reader_.join();
    ::close(socket_);
  }

  bool open() const { return open_; }
  // Whether the server has ended the link, as far as what has been read shows.
  bool ended() const { return ended_; }
  std::size_t bytesRead() const { return bytesRead_; }

  // False once the link is broken.
  bool Send(std::string_view message, std::uint8_t kind = 2) {
    std::string frame(1, static_cast<char>(0x80 | kind));
    if (message.size() < 126) {
      frame += static_cast<char>(0x80 | message.size());
    } else if (message.size() <= 0xFFFF) {
      frame += static_cast<char>(0x80 | 126);
      for (int i = 1; i >= 0; --i) frame += static_cast<char>(message.size() >> 8 * i);
    } else {
      frame += static_cast<char>(0x80 | 127);
      for (int i = 7; i >= 0; --i) frame += static_cast<char>(message.size() >> 8 * i);
    }
    frame.append(4, '\0');  // a mask of nothing
    frame += message;
    const std::lock_guard lock(sending_);
    return WriteAll(frame);
  }
  bool Ping() { return Send(std::string(125, 'p'), 9); }

  std::optional<std::string> Receive() {
    const std::lock_guard lock(mutex_);
    if (messages_.empty()) return std::nullopt;
    std::string message = std::move(messages_.front());
    messages_.pop_front();
    return message;
  }

  // Stops reading, or reads no faster than that many bytes a second; 0 for as fast as it can.
  std::atomic<bool> paused = false;
  std::atomic<double> bytesPerSecond = 0;

 private:
  bool WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t wrote = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (wrote <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
  }

  void Read() {
    std::string in;
    char buffer[16 << 10];
    while (!stop_) {
      if (paused) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
      if (::poll(&ready, 1, 10) <= 0) continue;
      const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      bytesRead_ += static_cast<std::size_t>(got);
      in.append(buffer, static_cast<std::size_t>(got));
      if (!TakeFrames(in)) break;
      if (const double pace = bytesPerSecond; pace > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(got) / pace));
    }
    ended_ = true;
  }

  // False at the server's close frame. The server's frames are unmasked, and never in parts.
  bool TakeFrames(std::string& in) {
    std::size_t at = 0;
    for (;;) {
      const std::string_view left = std::string_view(in).substr(at);
      const std::optional<server::FrameLength> length = server::ReadFrameLength(left);
      if (!length || left.size() < length->header + length->payload) break;
      const std::uint8_t kind = left[0] & 0x0F;
      if (kind == 8) return false;
      if (kind == 1 || kind == 2) {
        const std::lock_guard lock(mutex_);
        messages_.emplace_back(left.substr(length->header, length->payload));
      }
      at += length->header + length->payload;
    }
    in.erase(0, at);
    return true;
  }

  int socket_ = -1;
  bool open_ = false;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> ended_ = false;
  std::atomic<std::size_t> bytesRead_ = 0;
  std::mutex mutex_;
  std::deque<std::string> messages_;
  std::mutex sending_;  // a frame leaves whole, whichever thread sends it
  std::thread reader_;
};

// A player of its own address, signed in to both services, whose waits are timed.
class PhonePlayer {
 public:
  static constexpr double kLongest = 30;  // seconds that any answer is waited for

  PhonePlayer(const std::string& from, int port, const std::string& deviceId)
      : backend(from, port, backend::kPath), rooms(from, port, "/rooms") {
    const double asked = SteadySeconds();
    login = Ask(backend::LoginWithDevice{{deviceId, "model", "system"}});
    loginSeconds = SteadySeconds() - asked;
    const std::string token = Ask(backend::GetMultiplayerToken{BarePlayer::kAppId}).token;
    Send(rooms::wire::Hello{rooms::wire::kProtocol, BarePlayer::kAppId, "1", "eu", login.playerId, token});
    Await<rooms::wire::Welcome>();
  }

  template <class Operation>
  typename Operation::Answer Ask(const Operation& operation) {
    backend.Send(ToJsonText(backend::Request{++sent_, backend::kDefaultTitleId, login.ticket, Operation::kName,
                                             ToJson(operation)}),
                 1);
    std::optional<std::string> reply;
    Eventually([&] { return (reply = backend.Receive()).has_value(); }, kLongest);
    typename Operation::Answer answer;
    const std::optional<backend::Reply> parsed = reply ? FromJsonText<backend::Reply>(*reply) : std::nullopt;
    if (parsed && !parsed->error) FromJson(parsed->body, answer);
    return answer;
  }

  // Seconds for a save of a few keys to be on disk.
  double SecondsToSave() {
    const double asked = SteadySeconds();
    Ask(backend::UpdateUserData{Json::Object({{"progress", Json("level 3")}})});
    return SteadySeconds() - asked;
  }

  void Send(const rooms::wire::ClientMessage& message) { rooms.Send(rooms::wire::EncodeForServer(message)); }

  // Everything that has arrived since last asked.
  std::vector<rooms::wire::ServerMessage> Heard() {
    std::vector<rooms::wire::ServerMessage> heard;
    while (const std::optional<std::string> packet = rooms.Receive()) {
      std::ranges::move(rooms::wire::DecodeFromServer(*packet).value(), std::back_inserter(heard));
    }
    return heard;
  }

  template <class Message>
  bool Await(double seconds = kLongest) {
    return Eventually(
        [this] {
          return std::ranges::any_of(Heard(),
                                     [](const auto& message) { return std::holds_alternative<Message>(message); });
        },
        seconds);
  }

  // Seconds until the room is entered; a day if it is not.
  double SecondsToEnter(const std::string& room, bool asHost = false) {
    const double asked = SteadySeconds();
    asHost ? Send(rooms::wire::Create{room}) : Send(rooms::wire::Join{room});
    return Await<rooms::wire::Joined>() ? SteadySeconds() - asked : 86'400;
  }

  PhoneSocket backend;
  PhoneSocket rooms;
  backend::LoginResult login;
  double loginSeconds = 0;

 private:
  int64_t sent_ = 0;
};

// Players that ping from a thread of their own while this lives, as a phone does while a test waits for other work.
class KeepHeard {
 public:
  explicit KeepHeard(std::vector<PhonePlayer*> players)
      : thread_([this, players = std::move(players)] {
          for (double pinged = 0; !stop_; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            if (!PingDue(pinged)) continue;
            for (PhonePlayer* player : players) player->Send(rooms::wire::Ping{});
          }
        }) {}
  ~KeepHeard() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

}  // namespace potluck
