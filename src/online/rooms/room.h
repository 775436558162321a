#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "online/rooms/value.h"

// The vocabulary that the room client and the room server share.
namespace potluck::rooms {

using potluck::format_as;  // so that the enumerations below print as numbers

inline constexpr int kUnlimited = 0;  // as a room's player limit

struct RoomOptions {
  bool visible = true;  // appears in the room list
  bool open = true;     // can be joined
  int limit = kUnlimited;
  Properties properties;
  std::vector<std::string> listedKeys;  // the properties that the room list shows
  std::vector<std::string> memberKeys;  // the properties that every member may write; the others are the master's
};

// A room's clients send their stream frames on the same tenths of a second of the network time, each room shifted by
// a phase of its own. The server then passes a client the frames of a tenth in one write, and the rooms' tenths are
// spread over the second.
inline constexpr double kStreamInterval = 0.1;  // seconds
double StreamPhase(std::string_view roomName);  // seconds, from 0 up to kStreamInterval

// A room as the room list shows it, or the room that the client is in.
struct RoomInfo {
  std::string name;
  bool open = true;
  int playerCount = 0;  // active participants
  int limit = kUnlimited;
  Properties properties;  // in the room list, only the listed ones

  template <class T>
  T Get(std::string_view key, T fallback) const {
    return rooms::Get(properties, key, std::move(fallback));
  }
};

// Who gets a remote call. "Buffered" calls are also replayed to those who join later. A call "via server" runs on its
// sender when it comes back, so every client sees it at the same place in the room's one order; any other runs on its
// sender inside the send.
enum class To : std::uint8_t { All, AllBuffered, AllViaServer, AllBufferedViaServer, Master };

constexpr bool IsBuffered(To to) { return to == To::AllBuffered || to == To::AllBufferedViaServer; }
constexpr bool IsViaServer(To to) { return to == To::AllViaServer || to == To::AllBufferedViaServer; }

// The server's stamp on a remote call. Unlike the call's arguments, a client cannot forge it.
struct Sender {
  int number = 0;
  std::string userId;
  bool wasMaster = false;
};

// Names a view in a room. Each participant counts the objects that it creates, so it needs no answer from the server to
// name a new one. Scene views have the creator 0.
struct ViewId {
  int creator = 0;
  int serial = 0;

  bool isScene() const { return creator == 0; }
  auto operator<=>(const ViewId&) const = default;
};

// Why a create or a join failed.
enum class Failure : std::uint8_t { NameTaken, NoSuchRoom, RoomClosed, RoomFull, TooManyRooms };

// Why a connect failed.
enum class ConnectStatus : std::uint8_t { Unreachable, WrongProtocol, UnknownRegion, NotAuthenticated };

inline constexpr std::array<std::string_view, 13> kRegions = {"asia", "eu", "au",  "jp",  "kr", "ru", "rue",
                                                              "sa",   "us", "usw", "cae", "in", "tr"};
inline constexpr std::string_view kNoRegion = "none";  // leaves the choice to the server

inline bool IsRegion(std::string_view code) { return std::ranges::find(kRegions, code) != kRegions.end(); }

}  // namespace potluck::rooms
