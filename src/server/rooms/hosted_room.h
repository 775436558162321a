#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/rooms/wire.h"
#include "server/rooms/outbox.h"
#include "server/rooms/room_settings.h"

namespace potluck::server {

// Who belongs to a room, by user id.
struct RoomRoster {
  std::string master;
  std::vector<std::string> members;  // inactive ones included
};

// One room on the server: its participants, properties and objects, and the relay that puts everything they send into
// one order.
class HostedRoom {
 public:
  HostedRoom(std::string name, rooms::RoomOptions options, const RoomSettings& settings);

  const std::string& name() const { return name_; }
  bool isVisible() const { return options_.visible; }
  bool isEmpty() const { return ActiveCount() == 0; }
  rooms::RoomInfo Listing() const;
  std::optional<RoomRoster> RosterFor(std::string_view userId) const;  // none for a stranger

  // Coming and going. Enter answers the participant's number: its old one, if it was kept inactive.
  std::optional<rooms::wire::Failed> Refusal() const;
  int Enter(const std::string& userId, rooms::Properties properties, Outbox& outbox);
  void Leave(int number, bool keepInactive);

  // What participant `from` sends. False when no honest client would have sent it.
  bool Relay(int from, rooms::wire::SetRoom change);
  bool Relay(int from, rooms::wire::SetPlayer change);
  bool Relay(int from, rooms::wire::Instantiate order);
  bool Relay(int from, rooms::wire::Transfer order);
  bool Relay(int from, rooms::wire::Call call);
  void Relay(int from, rooms::wire::Stream stream, double now);

 private:
  struct Participant {
    std::string userId;
    rooms::Properties properties;
    Outbox* outbox = nullptr;  // none while inactive
    int lastSerial = 0;
  };
  struct NetworkObject {
    bool ownedByRoom = false;
    int controller = kNobody;  // the master stands in for nobody
  };
  struct Kept {
    rooms::ViewId view;
    std::string bytes;
  };
  static constexpr int kNobody = 0;

  int ActiveCount() const;
  bool IsActive(int number) const;
  bool Exists(rooms::ViewId view) const { return view.isScene() || objects_.contains(view); }
  int ControllerOf(rooms::ViewId view) const;

  std::string Greeting(int number) const;
  void ReleaseObjectsOf(int number);
  bool MergeWithinLimit(rooms::Properties& into, const rooms::Properties& changes) const;
  bool Keep(rooms::ViewId view, const std::string& bytes);
  void Broadcast(std::string_view bytes, int except = kNobody);

  const RoomSettings& settings_;
  std::string name_;
  rooms::RoomOptions options_;
  std::map<int, Participant> participants_;
  int lastNumber_ = 0;
  int master_ = 1;
  std::map<rooms::ViewId, NetworkObject> objects_;
  std::vector<Kept> replay_;  // already encoded
  std::size_t replayBytes_ = 0;
  rooms::wire::Sequence sequence_ = 0;
};

}  // namespace potluck::server
