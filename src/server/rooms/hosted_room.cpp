#include "server/rooms/hosted_room.h"

#include <algorithm>

namespace potluck::server {

namespace wire = rooms::wire;

// The creator, who enters first, has the first number and the properties it made the room with.
HostedRoom::HostedRoom(std::string name, std::string creator, rooms::RoomOptions options, const RoomSettings& settings)
    : settings_(settings), name_(std::move(name)), creator_(std::move(creator)), options_(std::move(options)) {
  for (const auto& [key, value] : options_.properties) written_[key] = {1, wire::EncodedSize(key, value)};
}

// What does not fit is left out, so that one large property cannot push the others out of the list.
rooms::RoomInfo HostedRoom::Listing() const {
  rooms::RoomInfo info{name_, options_.open, ActiveCount(), options_.limit, {}};
  std::size_t bytes = 0;
  for (const std::string& key : options_.listedKeys) {
    const auto found = options_.properties.find(key);
    if (found == options_.properties.end() || info.properties.contains(key)) continue;
    const std::size_t size = wire::EncodedSize(key, found->second);
    if (bytes + size > settings_.maxListingBytes) continue;
    bytes += size;
    info.properties.insert(*found);
  }
  return info;
}

std::optional<RoomRoster> HostedRoom::RosterFor(std::string_view userId) const {
  RoomRoster roster{participants_.at(master_).userId, {}};
  for (const auto& [number, participant] : participants_) roster.members.push_back(participant.userId);
  if (std::ranges::find(roster.members, userId) == roster.members.end()) return std::nullopt;
  return roster;
}

std::size_t HostedRoom::ReplayShareOf(std::string_view userId) const {
  const auto found = std::ranges::find(participants_, userId, [](const auto& entry) { return entry.second.userId; });
  return found == participants_.end() ? 0 : found->second.replayBytes;
}

int HostedRoom::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(participants_, [](const auto& entry) { return entry.second.outbox; }));
}

bool HostedRoom::IsActive(int number) const {
  const auto found = participants_.find(number);
  return found != participants_.end() && found->second.outbox;
}

int HostedRoom::ControllerOf(rooms::ViewId view) const {
  if (view.isScene()) return master_;
  const auto found = objects_.find(view);
  if (found == objects_.end()) return kNobody;
  return found->second.controller == kNobody ? master_ : found->second.controller;
}

// ---- Coming and going ----

std::optional<wire::Failed> HostedRoom::Refusal() const {
  if (!options_.open) return wire::Failed{rooms::Failure::RoomClosed, "The room is closed"};
  if (options_.limit > 0 && ActiveCount() >= options_.limit) {
    return wire::Failed{rooms::Failure::RoomFull, "The room is full"};
  }
  return std::nullopt;
}

int HostedRoom::Enter(const std::string& userId, rooms::Properties properties, Outbox& outbox) {
  const auto old = std::ranges::find(participants_, userId, [](const auto& entry) { return entry.second.userId; });
  const int number = old != participants_.end() ? old->first : ++lastNumber_;
  Broadcast(wire::EncodeForClient(wire::ParticipantJoined{{number, userId, properties}}));

  Participant& participant = participants_[number];
  participant.userId = userId;
  participant.properties = std::move(properties);
  participant.outbox = &outbox;
  outbox.Send(Greeting(number));
  return number;
}

// The room's state, then everything that happened before and still matters.
std::string HostedRoom::Greeting(int number) const {
  wire::Joined joined{.created = lastNumber_ == 1,
                      .number = number,
                      .master = master_,
                      .lastSerial = participants_.at(number).lastSerial,
                      .sequence = sequence_,
                      .room = {name_, options_.open, ActiveCount(), options_.limit, options_.properties},
                      .members = {}};
  for (const auto& [other, participant] : participants_) {
    if (participant.outbox) joined.members.push_back({other, participant.userId, participant.properties});
  }
  std::string bytes = wire::EncodeForClient(std::move(joined));
  for (const auto& [order, kept] : replay_) bytes += kept.bytes;
  for (const auto& [view, object] : objects_) {
    if (object.ownedByRoom && object.controller != kNobody) {
      bytes += wire::EncodeForClient(wire::Transfer{view, object.controller});
    }
  }
  return bytes;
}

// One who leaves for good takes with it what the room kept of it; one kept inactive leaves that, within its share.
void HostedRoom::Leave(int number, bool keepInactive) {
  if (keepInactive) {
    participants_[number].outbox = nullptr;
    participants_[number].properties.clear();  // a returner brings its own
  } else {
    participants_.erase(number);
  }
  const auto lowest = std::ranges::find_if(participants_, [](const auto& entry) { return entry.second.outbox; });
  if (lowest == participants_.end()) return;

  if (number == master_) master_ = lowest->first;
  ReleaseObjectsOf(number);
  Broadcast(wire::EncodeForClient(wire::ParticipantLeft{number, master_}));
}

void HostedRoom::ReleaseObjectsOf(int number) {
  for (auto& [view, object] : objects_) {
    if (object.ownedByRoom && object.controller == number) object.controller = kNobody;
  }
  std::erase_if(objects_, [&](const auto& entry) { return entry.second.controller == number; });
  ForgetWhatEnded();
}

void HostedRoom::ForgetWhatEnded() {
  std::erase_if(replay_, [&](const auto& entry) {
    return !Exists(entry.second.view) || !participants_.contains(entry.second.sender);
  });
  keptOn_.clear();
  for (auto& [number, participant] : participants_) participant.replayBytes = 0;
  for (const auto& [order, kept] : replay_) {
    keptOn_.emplace(kept.view, order);
    participants_.at(kept.sender).replayBytes += kept.bytes.size();
  }
}

// ---- Relays ----

// A refused change comes back to its writer alone, with the values that stand, so that its own view of the room is put
// right again.
Verdict HostedRoom::Relay(int from, wire::SetRoom change) {
  if (!MayChange(from, change) || !FitsRoomShare(from, change.properties)) {
    participants_.at(from).outbox->Send(wire::EncodeForClient(wire::RoomChanged{from, Current(change)}));
    return Verdict::Refused;
  }
  for (const auto& [key, value] : change.properties) {
    written_[key] = {from, wire::EncodedSize(key, value)};
    options_.properties[key] = value;
  }
  options_.open = change.open.value_or(options_.open);
  options_.limit = change.limit.value_or(options_.limit);
  Broadcast(wire::EncodeForClient(wire::RoomChanged{from, std::move(change)}));
  return Verdict::Done;
}

bool HostedRoom::ChangesListing(const wire::SetRoom& change) const {
  if (!options_.visible) return false;
  if (change.open || change.limit) return true;
  return std::ranges::any_of(options_.listedKeys,
                             [&](const std::string& key) { return change.properties.contains(key); });
}

// Opening, closing and limiting the room are the master's, and so is every property but those shared with members.
bool HostedRoom::MayChange(int from, const wire::SetRoom& change) const {
  if (from == master_) return true;
  if (change.open || change.limit) return false;
  return std::ranges::all_of(change.properties, [&](const auto& entry) {
    return std::ranges::find(options_.memberKeys, entry.first) != options_.memberKeys.end();
  });
}

// A writer's share holds the properties that it wrote last; overwriting one moves it from the other's share.
bool HostedRoom::FitsRoomShare(int from, const rooms::Properties& changes) const {
  std::size_t bytes = 0;
  for (const auto& [key, written] : written_) {
    if (written.writer == from && !changes.contains(key)) bytes += written.bytes;
  }
  for (const auto& [key, value] : changes) bytes += wire::EncodedSize(key, value);
  return bytes <= settings_.maxPropertyBytes;
}

wire::SetRoom HostedRoom::Current(const wire::SetRoom& change) const {
  wire::SetRoom current;
  for (const auto& [key, value] : change.properties) {
    const auto found = options_.properties.find(key);
    current.properties[key] = found == options_.properties.end() ? rooms::Value() : found->second;
  }
  if (change.open) current.open = options_.open;
  if (change.limit) current.limit = options_.limit;
  return current;
}

Verdict HostedRoom::Relay(int from, wire::SetPlayer change) {
  if (!MergeWithinLimit(participants_.at(from).properties, change.properties)) return Verdict::Refused;
  Broadcast(wire::EncodeForClient(wire::PlayerChanged{from, std::move(change.properties)}));
  return Verdict::Done;
}

Verdict HostedRoom::Relay(int from, wire::Instantiate order) {
  int& lastSerial = participants_.at(from).lastSerial;
  if (order.view.creator != from || order.view.serial <= lastSerial) return Verdict::Foul;
  if (order.roomObject && from != master_) return Verdict::Foul;

  const std::string bytes = wire::EncodeForClient(order);
  if (!Keep(from, order.view, bytes)) return Verdict::Refused;
  lastSerial = order.view.serial;
  objects_[order.view] = {order.roomObject, order.roomObject ? kNobody : from};
  Broadcast(bytes, from);
  return Verdict::Done;
}

Verdict HostedRoom::Relay(int from, wire::Transfer order) {
  const auto found = objects_.find(order.view);
  if (found == objects_.end() || !found->second.ownedByRoom) return Verdict::Foul;

  // Both of these can have changed while the order was on its way.
  const bool entitled = from == master_ || from == found->second.controller;
  if (!entitled || !IsActive(order.controller)) return Verdict::Done;
  found->second.controller = order.controller;
  Broadcast(wire::EncodeForClient(order));
  return Verdict::Done;
}

Verdict HostedRoom::Relay(int from, wire::Call call) {
  if (!Exists(call.view)) return Verdict::Done;  // its owner has just left

  const rooms::ViewId view = call.view;
  const rooms::To to = call.to;
  rooms::Sender sender{from, participants_.at(from).userId, from == master_};
  const std::string bytes = wire::EncodeForClient(wire::Called{++sequence_, std::move(sender), std::move(call)});
  if (IsBuffered(to) && !Keep(from, view, bytes)) {
    --sequence_;  // nobody hears of it
    return Verdict::Refused;
  }

  if (to == rooms::To::Master) {
    participants_.at(master_).outbox->Send(bytes);
  } else {
    Broadcast(bytes, IsViaServer(to) ? kNobody : from);
  }
  return Verdict::Done;
}

// Scene views last as long as the room, and so would their calls: the master ends them where they stop mattering to a
// later joiner, such as those of a match once the next one begins. Everyone's calls on that view go, whoever sent them.
Verdict HostedRoom::Relay(int from, wire::Forget order) {
  if (!order.view.isScene()) return Verdict::Foul;  // an object's calls end with it
  if (from != master_) return Verdict::Done;        // the role can have moved on while the order was on its way
  const auto [first, last] = keptOn_.equal_range(order.view);
  for (auto each = first; each != last; ++each) {
    const auto kept = replay_.find(each->second);
    participants_.at(kept->second.sender).replayBytes -= kept->second.bytes.size();
    replay_.erase(kept);
  }
  keptOn_.erase(first, last);
  return Verdict::Done;
}

void HostedRoom::Relay(int from, wire::Stream stream, double now) {
  std::erase_if(stream.frames, [&](const wire::Frame& frame) { return ControllerOf(frame.view) != from; });
  if (stream.frames.empty()) return;

  const std::string bytes = wire::EncodeForClient(std::move(stream));
  for (const auto& [number, participant] : participants_) {
    if (participant.outbox && number != from) participant.outbox->Hold(bytes, now + settings_.streamHold);
  }
}

bool HostedRoom::MergeWithinLimit(rooms::Properties& into, const rooms::Properties& changes) const {
  rooms::Properties merged = into;
  rooms::Merge(merged, changes);
  if (wire::EncodedSize(merged) > settings_.maxPropertyBytes) return false;
  into = std::move(merged);
  return true;
}

bool HostedRoom::Keep(int sender, rooms::ViewId view, const std::string& bytes) {
  std::size_t& share = participants_.at(sender).replayBytes;
  if (share + bytes.size() > settings_.maxReplayBytes) return false;
  replay_.emplace(++lastKept_, Kept{view, sender, bytes});
  keptOn_.emplace(view, lastKept_);
  share += bytes.size();
  return true;
}

void HostedRoom::Broadcast(std::string_view bytes, int except) {
  for (const auto& [number, participant] : participants_) {
    if (participant.outbox && number != except) participant.outbox->Send(bytes);
  }
}

}  // namespace potluck::server
