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

// What became of a participant's message.
enum class Verdict {
  Done,
  Refused,  // it did not fit the sender's share, or was not the sender's to change; nobody else heard of it
  Foul,     // no honest client would have sent it
};

// What one client may still make the server send others, in bytes. It fills up again at the settings' rates, to their
// bursts, so that a member's flood costs the member, and the readers' backlogs stay short.
class SendBudget {
 public:
  // Whether that many bytes to each of that many readers fit at `now`, in seconds; if so they are spent.
  bool Spend(std::size_t bytes, int readers, double now, const RoomSettings& settings);

 private:
  double toEach_ = 0;
  double toRoom_ = 0;
  double at_ = -1;  // when last filled; never yet, and so whole
};

// One room on the server: its participants, properties and objects, and the relay that puts everything they send into
// one order. Each participant has a share of what the room keeps for it, so that nobody can crowd out the others.
class HostedRoom {
 public:
  HostedRoom(std::string name, std::string creator, std::string creatorAddress, rooms::RoomOptions options,
             const RoomSettings& settings);

  const std::string& name() const { return name_; }
  const std::string& creator() const { return creator_; }                // the user id
  const std::string& creatorAddress() const { return creatorAddress_; }  // its network address, where known
  bool isVisible() const { return options_.visible; }
  bool isEmpty() const { return ActiveCount() == 0; }
  int ActiveCount() const;
  // Of the listed properties, those that fit within that many bytes and the limit of one room's.
  rooms::RoomInfo Listing(std::size_t mostBytes) const;
  std::optional<RoomRoster> RosterFor(std::string_view userId) const;  // none for a stranger
  std::size_t ReplayShareOf(std::string_view userId) const;            // in bytes, bookkeeping included
  // What the room keeps for those room properties, in bytes; and for those options, their keys to list and to share
  // with members included: a creator's share must hold them.
  static std::size_t KeptBytesOf(const rooms::Properties& properties);
  static std::size_t KeptBytesOf(const rooms::RoomOptions& options);

  // Coming and going. Enter answers the participant's number: its old one, if it was kept inactive.
  std::optional<rooms::wire::Failed> Refusal() const;
  int Enter(const std::string& userId, rooms::Properties properties, Outbox& outbox);
  void Leave(int number, bool keepInactive);

  // What participant `from` sends, paid from its client's budget, at `now` in seconds.
  Verdict Relay(int from, rooms::wire::SetRoom change, SendBudget& budget, double now);
  Verdict Relay(int from, rooms::wire::SetPlayer change, SendBudget& budget, double now);
  Verdict Relay(int from, rooms::wire::Instantiate order, SendBudget& budget, double now);
  Verdict Relay(int from, rooms::wire::Transfer order, SendBudget& budget, double now);
  Verdict Relay(int from, rooms::wire::Call call, SendBudget& budget, double now);
  Verdict Relay(int from, rooms::wire::Forget order, SendBudget& budget, double now);
  Verdict Relay(int from, rooms::wire::Stream stream, SendBudget& budget, double now);
  bool ChangesListing(const rooms::wire::SetRoom& change) const;

 private:
  struct Participant {
    std::string userId;
    rooms::Properties properties;
    Outbox* outbox = nullptr;  // none while inactive
    int lastSerial = 0;
    std::size_t replayBytes = 0;  // of what the room keeps of it for later joiners
  };
  struct NetworkObject {
    bool ownedByRoom = false;
    int controller = kNobody;  // the master stands in for nobody
  };
  // Kept while both its view and its sender's place in the room last.
  struct Kept {
    rooms::ViewId view;
    int sender = kNobody;
    bool instantiates = false;  // and so also keeps its object's record
    std::string bytes;
  };
  // Who wrote a room property last, and so has it in its share.
  struct Written {
    int writer = kNobody;
    std::size_t bytes = 0;
  };
  static constexpr int kNobody = 0;
  static constexpr int kCreator = 1;

  bool IsActive(int number) const;
  bool Exists(rooms::ViewId view) const { return view.isScene() || objects_.contains(view); }
  int ControllerOf(rooms::ViewId view) const;

  std::vector<SharedBytes> Greeting(int number) const;
  int ReadersOf(int except) const;
  void ReleaseObjectsOf(int number);
  bool MayChange(int from, const rooms::wire::SetRoom& change) const;
  bool FitsRoomShare(int from, const rooms::Properties& changes) const;
  rooms::wire::SetRoom Current(const rooms::wire::SetRoom& change) const;
  static std::size_t RoomPropertyBytes(const std::string& key, const rooms::Value& value);
  static std::size_t KeyBytesOf(const rooms::RoomOptions& options);
  static std::size_t CostOf(const Kept& kept);
  bool Keep(Kept kept);
  bool MakeRoomInReplay(std::size_t cost);
  void ForgetWhatEnded(int alsoOf = kNobody);
  void Broadcast(std::string_view bytes, int except = kNobody);

  const RoomSettings& settings_;
  std::string name_;
  std::string creator_;
  std::string creatorAddress_;
  rooms::RoomOptions options_;
  std::map<std::string, Written, std::less<>> written_;  // of each room property
  std::size_t keyBytes_ = 0;                             // of the options' keys, in the creator's share while it lasts
  std::map<int, Participant> participants_;
  int lastNumber_ = 0;
  int master_ = 1;
  std::map<rooms::ViewId, NetworkObject> objects_;
  std::map<std::uint64_t, Kept> replay_;  // already encoded, in the order kept
  std::uint64_t lastKept_ = 0;
  std::size_t replayBytes_ = 0;  // all that the replay costs
  // Where each view's messages are in the replay, so that ending a view's costs no more than what it drops.
  std::multimap<rooms::ViewId, std::uint64_t> keptOn_;
  rooms::wire::Sequence sequence_ = 0;
};

}  // namespace potluck::server
