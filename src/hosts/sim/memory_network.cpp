#include "hosts/sim/memory_network.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace potluck::sim {

// One connection, with what is on its way in both directions. To the server it is the Connection.
class MemoryNetwork::Pipe : public server::Connection {
 public:
  Pipe(server::Endpoint* endpoint, std::shared_ptr<const Link> link, std::uint64_t seed, double now)
      : endpoint_(endpoint), link_(std::move(link)), random_(seed), now_(now), opensAt_(now + link_->delay) {}

  void Send(std::string_view message) override {
    if (serverOpen_ && !closing_) Post(toClient_, std::string(message));
  }
  void Close() override { closing_ = true; }

  Socket::State clientState() const { return clientState_; }
  bool clientOpened() const { return clientOpened_; }
  void ClientSend(std::string_view message) {
    if (clientState_ != Socket::State::Closed) Post(toServer_, std::string(message));
  }
  std::optional<std::string> ClientReceive() {
    if (arrived_.empty()) return std::nullopt;
    std::string message = std::move(arrived_.front());
    arrived_.pop_front();
    return message;
  }
  void ClientClose() {
    if (std::exchange(clientState_, Socket::State::Closed) != Socket::State::Closed) Post(toServer_, kEnd);
  }

  void Advance(double now) {
    now_ = now;
    if (!reached_ && !TryToOpen()) return;
    broken_ |= link_->cut;
    if (broken_ && !link_->cut) {
      clientState_ = Socket::State::Closed;
      closing_ = true;
    }
    if (!broken_) DeliverToServer();
    if (closing_ && std::exchange(serverOpen_, false)) {
      Post(toClient_, kEnd);
      endpoint_->OnClose(*this);
    }
    if (!broken_) DeliverToClient();
  }

  void Sever() {
    endpoint_ = nullptr;
    serverOpen_ = false;
    broken_ = true;
    clientState_ = Socket::State::Closed;
    toServer_.clear();
    toClient_.clear();
  }

  bool isOver() const { return reached_ && !serverOpen_ && clientState_ == Socket::State::Closed; }

 private:
  struct Parcel {
    double due;
    std::optional<std::string> message;
  };
  static constexpr std::nullopt_t kEnd = std::nullopt;

  void Post(std::deque<Parcel>& way, std::optional<std::string> message) {
    if (!broken_) way.push_back({now_ + link_->delay + link_->jitter * random_.Value(), std::move(message)});
  }

  // Only the first parcel is looked at, which is what keeps the order.
  std::optional<Parcel> TakeDue(std::deque<Parcel>& way) const {
    if (way.empty() || way.front().due > now_) return std::nullopt;
    Parcel parcel = std::move(way.front());
    way.pop_front();
    return parcel;
  }

  bool TryToOpen() {
    if (now_ < opensAt_) return false;
    reached_ = true;
    if (!endpoint_ || link_->cut) {
      clientState_ = Socket::State::Closed;
      return false;
    }
    if (clientState_ == Socket::State::Connecting) clientState_ = Socket::State::Open;
    clientOpened_ = clientState_ == Socket::State::Open;
    serverOpen_ = true;
    endpoint_->OnOpen(*this);
    return true;
  }

  void DeliverToServer() {
    while (serverOpen_ && !closing_) {
      const std::optional<Parcel> parcel = TakeDue(toServer_);
      if (!parcel) return;
      if (!parcel->message) return Close();
      endpoint_->OnMessage(*this, *parcel->message);
    }
  }

  void DeliverToClient() {
    while (std::optional<Parcel> parcel = TakeDue(toClient_)) {
      if (parcel->message) {
        arrived_.push_back(std::move(*parcel->message));
      } else {
        clientState_ = Socket::State::Closed;
      }
    }
  }

  server::Endpoint* endpoint_;
  std::shared_ptr<const Link> link_;
  RandomSource random_;
  double now_;
  double opensAt_;
  std::deque<Parcel> toServer_;
  std::deque<Parcel> toClient_;
  std::deque<std::string> arrived_;
  Socket::State clientState_ = Socket::State::Connecting;
  bool clientOpened_ = false;  // it has been open to the phone, whatever it is now
  bool reached_ = false;       // the attempt to connect has had its outcome
  bool serverOpen_ = false;    // between OnOpen and OnClose
  bool closing_ = false;
  bool broken_ = false;  // it has met a cut
};

// What the phone sends before its socket opens leaves when the phone next looks at the socket, as a page's socket
// sends from its open event and the desktop's from its poll: after a slow frame, seconds after the server opened it.
class MemoryNetwork::ClientEnd : public Socket {
 public:
  explicit ClientEnd(std::shared_ptr<Pipe> pipe) : pipe_(std::move(pipe)) {}
  ~ClientEnd() override { pipe_->ClientClose(); }

  State state() const override {
    Release();
    return pipe_->clientState();
  }
  bool opened() const override { return pipe_->clientOpened(); }
  void Send(std::string_view message) override {
    if (pipe_->clientState() == State::Closed) return;
    held_.emplace_back(message);
    Release();
  }
  std::optional<std::string> Receive() override {
    Release();
    return pipe_->ClientReceive();
  }

 private:
  void Release() const {
    if (pipe_->clientState() != State::Open) return;
    for (const std::string& message : held_) pipe_->ClientSend(message);
    held_.clear();
  }

  std::shared_ptr<Pipe> pipe_;
  mutable std::vector<std::string> held_;  // state() is the phone's look too
};

MemoryNetwork::MemoryNetwork(std::uint64_t seed) : random_(seed) {}
MemoryNetwork::~MemoryNetwork() = default;

std::unique_ptr<Socket> MemoryNetwork::Connect(server::Endpoint* endpoint, std::shared_ptr<const Link> link) {
  pipes_.push_back(std::make_shared<Pipe>(endpoint, std::move(link), random_.Bits(), now_));
  return std::make_unique<ClientEnd>(pipes_.back());
}

void MemoryNetwork::Advance(double now) {
  now_ = now;
  for (const auto& pipe : pipes_) pipe->Advance(now);
  std::erase_if(pipes_, [](const auto& pipe) { return pipe->isOver(); });
}

void MemoryNetwork::Sever() {
  for (const auto& pipe : pipes_) pipe->Sever();
  pipes_.clear();
}

}  // namespace potluck::sim
