#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "online/rooms/room.h"

// The room service's wire format. A packet (one socket message) is any number of messages back to back. A message is
// its index in ClientMessage or ServerMessage followed by its fields in declaration order: integers as variable-length
// zigzag numbers, reals as little-endian IEEE bits, texts and lists behind their length.
namespace potluck::rooms::wire {

inline constexpr int kProtocol = 3;
inline constexpr double kSilenceLimit = 10;  // seconds without a packet after which either side gives up

// Counts a room's remote calls, so that a stream frame can say which of them it already reflects.
using Sequence = std::int64_t;

// ---- Client to server ----

struct Hello {
  int protocol = kProtocol;
  std::string appId;
  std::string version;
  std::string region;
  std::string userId;
  std::string token;
};
struct Ping {
  double sentAt = 0;  // on the client's clock
};
struct JoinLobby {};
struct Create {
  std::string name;
  RoomOptions options;
  Properties playerProperties;
};
struct Join {
  std::string name;
  Properties playerProperties;
};
struct Leave {
  bool keepInactive = false;
};

// ---- Sent by a client and relayed by the server ----

struct SetRoom {
  Properties properties;
  std::optional<bool> open;
  std::optional<int> limit;
};
struct SetPlayer {
  Properties properties;
};
struct Instantiate {
  ViewId view;
  std::string templateName;
  bool roomObject = false;
};
struct Transfer {
  ViewId view;
  int controller = 0;
};
struct Call {
  ViewId view;
  To to = To::All;
  std::string name;
  Values arguments;
};
struct Frame {
  ViewId view;
  Values values;
};
struct Stream {
  Sequence applied = 0;  // the last call that the writer had been through
  std::vector<Frame> frames;
};
// The master ends the replay of the buffered calls that a scene view has had so far. Not relayed.
struct Forget {
  ViewId view;
};

// ---- Server to client ----

struct Welcome {
  std::string region;
  double time = 0;
};
struct Refused {
  ConnectStatus status = ConnectStatus::NotAuthenticated;
};
struct Pong {
  double sentAt = 0;
  double time = 0;
};
struct RoomList {
  std::vector<RoomInfo> rooms;
};
struct Member {
  int number = 0;
  std::string userId;
  Properties properties;
};
// The replay of instantiations and buffered calls follows it in the same packet.
struct Joined {
  bool created = false;
  int number = 0;
  int master = 0;
  int lastSerial = 0;  // of the objects that a returner made before it left
  Sequence sequence = 0;
  RoomInfo room;
  std::vector<Member> members;
};
struct Failed {
  Failure code = Failure::NoSuchRoom;
  std::string message;
};
struct Left {};
struct ParticipantJoined {
  Member member;
};
struct ParticipantLeft {
  int number = 0;
  int master = 0;
};
struct RoomChanged {
  int writer = 0;
  SetRoom change;
};
struct PlayerChanged {
  int number = 0;
  Properties properties;
};
struct Called {
  Sequence sequence = 0;
  Sender sender;
  Call call;
};

using ClientMessage = std::variant<Hello, Ping, JoinLobby, Create, Join, Leave, SetRoom, SetPlayer, Instantiate,
                                   Transfer, Call, Stream, Forget>;
using ServerMessage = std::variant<Welcome, Refused, Pong, RoomList, Joined, Failed, Left, ParticipantJoined,
                                   ParticipantLeft, RoomChanged, PlayerChanged, Instantiate, Transfer, Called, Stream>;

std::string EncodeForServer(const ClientMessage& message);
std::string EncodeForClient(const ServerMessage& message);

// None when any part of the packet is malformed. Safe on any bytes.
std::optional<std::vector<ClientMessage>> DecodeFromClient(std::string_view packet);
std::optional<std::vector<ServerMessage>> DecodeFromServer(std::string_view packet);

// The bytes that the properties, or one of them, take on the wire.
std::size_t EncodedSize(const Properties& properties);
std::size_t EncodedSize(const std::string& key, const Value& value);

}  // namespace potluck::rooms::wire
