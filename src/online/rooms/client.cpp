#include "online/rooms/client.h"

#include <cmath>

#include "engine/core/device.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"

namespace potluck::rooms {
namespace {

constexpr std::string_view kBestRegionKey = "BestRegion";
constexpr double kPingInterval = 1;  // seconds

}  // namespace

// ---- Connecting ----

void Client::OverrideBestRegion(std::string_view region) { Preferences::SetString(kBestRegionKey, region); }
void Client::ForgetBestRegion() { Preferences::DeleteKey(kBestRegionKey); }

void Client::ConnectBest(std::string_view version) {
  ConnectRegion(Preferences::GetString(kBestRegionKey, kNoRegion), version);
}

void Client::ConnectRegion(std::string_view region, std::string_view version) {
  if (isConnected()) return;
  state_ = ClientState::Connecting;
  region_ = region;
  local_.userId = credentials_.userId;
  heardAt_ = Time::PreciseRealNow();
  opened_ = false;
  socket_ = Device::Current().host().Connect("/rooms");
  Send(wire::Hello{wire::kProtocol, credentials_.appId, std::string(version), region_, credentials_.userId,
                   credentials_.token});
}

void Client::Handle(wire::Welcome& welcome) {
  if (state_ != ClientState::Connecting) return;
  if (region_ == kNoRegion) OverrideBestRegion(welcome.region);
  region_ = std::move(welcome.region);
  state_ = ClientState::OnMaster;
  clock_.Reset(Time::PreciseRealNow(), welcome.time);
  pingDue_ = 0;
  Announce(&Listener::OnConnectedToMaster);
}

void Client::Handle(wire::Refused& refused) {
  if (state_ == ClientState::Connecting) FailToConnect(refused.status);
}

void Client::FailToConnect(ConnectStatus status) {
  CloseSocket();
  Announce(&Listener::OnConnectFailed, status);
}

// ---- Disconnecting ----

void Client::Disconnect() {
  if (!isConnected()) return;
  dropped_ = false;
  if (room_) deferred_.push_back([this, objects = ExitRoom()] { AnnounceExit(objects); });
  deferred_.push_back([this] { Tell(listeners_, &Listener::OnConnectionEnded); });
  offline_ = false;
  CloseSocket();
}

void Client::SetOfflineMode(bool offline) {
  if (offline == offline_) return;
  Disconnect();
  if (!offline) return;
  offline_ = true;
  state_ = ClientState::OnMaster;
}

void Client::Drop() {
  lostAt_ = Time::PreciseRealNow();
  Time::Wake();
  // Only a socket that never opened failed to reach the service. One that opened and closed before the welcome, as
  // when a long frame kept the hello from leaving until the server had given up on a silent stranger, lost its link.
  if (state_ == ClientState::Connecting && !(socket_ && socket_->opened()))
    return FailToConnect(ConnectStatus::Unreachable);

  droppedAt_ = lostAt_;
  const bool wasInRoom = inRoom();
  const Objects objects = wasInRoom ? ExitRoom() : Objects();
  CloseSocket();
  dropped_ = true;
  Tell(listeners_, &Listener::OnConnectionEnded);
  Tell(objects, &Listener::OnConnectionEnded);
  if (wasInRoom) AnnounceExit(objects);
}

void Client::CloseSocket() {
  socket_.reset();
  lost_ = false;
  inbox_.clear();
  inLobby_ = false;
  state_ = ClientState::Disconnected;
}

// ---- Queries ----

ConnectionState Client::connectionState() const {
  switch (state_) {
    case ClientState::NeverConnected:
    case ClientState::Disconnected: return ConnectionState::Disconnected;
    case ClientState::Connecting: return ConnectionState::Connecting;
    default: return ConnectionState::Connected;
  }
}

Server Client::server() const {
  if (!socket_) return Server::None;
  return room_ ? Server::Game : Server::Master;
}

std::string Client::serverAddress() const { return App::System().serverAddress; }

int Client::roundTripMs() const { return offline_ ? 0 : static_cast<int>(std::lround(clock_.roundTrip() * 1000)); }

double Client::time() const { return clock_.Read(Time::PreciseRealNow()); }

// ---- The lobby ----

void Client::JoinLobby() {
  if (state_ == ClientState::OnMaster) Send(wire::JoinLobby{});
}

void Client::Handle(wire::RoomList& list) {
  roomList_ = std::move(list.rooms);
  const bool first = !std::exchange(inLobby_, true);
  if (state_ == ClientState::OnMaster) state_ = ClientState::JoinedLobby;
  if (first) Announce(&Listener::OnJoinedLobby);
  Announce(&Listener::OnRoomListUpdated);
}

// ---- Each frame ----

// A callback may make any request, so nothing is kept in hand from one callback to the next.
void Client::Dispatch() {
  ReceiveAll();
  const auto takeFirst = [](auto& queue) {
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
  };
  while (!deferred_.empty() || !inbox_.empty()) {
    if (!deferred_.empty()) {
      takeFirst(deferred_)();
    } else {
      wire::ServerMessage message = takeFirst(inbox_);
      // News for the screen; not the clock's beat, nor the lobby list the service sends every few seconds.
      if (!std::holds_alternative<wire::Pong>(message) && !std::holds_alternative<wire::RoomList>(message))
        Time::Wake();
      std::visit([this](auto& held) { Handle(held); }, message);
    }
  }
  if (socket_ && (lost_ || Time::PreciseRealNow() - heardAt_ > wire::kSilenceLimit)) {
    Log::Info("The link to the room service {}, {:.1f} s after it last spoke", lost_ ? "closed" : "fell silent",
              Time::PreciseRealNow() - heardAt_);
    Drop();
  }
}

void Client::ReceiveAll() {
  if (!socket_) return;
  const Socket::State state = socket_->state();
  lost_ = state == Socket::State::Closed;  // read first: what came before the close still counts
  // The service can speak only once it has the hello, which leaves when this side sees the socket open: on a slow
  // frame, seconds after the request. Its silence counts from then; until then, from the request.
  if (state == Socket::State::Open && !std::exchange(opened_, true)) heardAt_ = Time::PreciseRealNow();
  while (const std::optional<std::string> packet = socket_->Receive()) {
    bytesReceived_ += static_cast<int64_t>(packet->size());
    auto messages = wire::DecodeFromServer(*packet);
    if (!messages) {
      Log::Error("The room service sent a malformed message");
      lost_ = true;
      return;
    }
    heardAt_ = Time::PreciseRealNow();
    std::ranges::move(*messages, std::back_inserter(inbox_));
  }
}

void Client::Flush() {
  if (!socket_ || !isConnectedAndReady()) return;
  const double now = Time::PreciseRealNow();
  if (now >= pingDue_) {
    pingDue_ = now + kPingInterval;
    Send(wire::Ping{now});
  }
  if (room_) SendStreams();
}

void Client::Handle(wire::Pong& pong) {
  const double now = Time::PreciseRealNow();
  clock_.Observe(now, pong.time, now - pong.sentAt);
}

void Client::Send(const wire::ClientMessage& message) {
  if (socket_) socket_->Send(wire::EncodeForServer(message));
}

}  // namespace potluck::rooms
