#include "server/rooms/hosted_room.h"

#include <algorithm>

#include "server/rooms/kept_memory.h"

namespace potluck::server {

namespace wire = rooms::wire;

// The creator, who enters first, has the first number and the properties it made the room with.
HostedRoom::HostedRoom(std::string name, std::string creator, std::string creatorAddress, rooms::RoomOptions options,
                       const RoomSettings& settings)
    : settings_(settings),
      name_(std::move(name)),
      creator_(std::move(creator)),
      creatorAddress_(std::move(creatorAddress)),
      options_(std::move(options)),
      keyBytes_(KeyBytesOf(options_)) {
  for (const auto& [key, value] : options_.properties) written_[key] = {kCreator, RoomPropertyBytes(key, value)};
}

// What does not fit is left out, so that one large property cannot push the others out of the list.
rooms::RoomInfo HostedRoom::Listing(std::size_t mostBytes) const {
  rooms::RoomInfo info{name_, options_.open, ActiveCount(), options_.limit, {}};
  mostBytes = std::min(mostBytes, settings_.maxListingBytes);
  std::size_t bytes = 0;
  for (const std::string& key : options_.listedKeys) {
    const auto found = options_.properties.find(key);
    if (found == options_.properties.end() || info.properties.contains(key)) continue;
    const std::size_t size = wire::EncodedSize(key, found->second);
    if (bytes + size > mostBytes) continue;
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
  outbox.SendPaced(Greeting(number));
  return number;
}

// The room's state, then everything that happened before and still matters: in pieces, which leave as the newcomer
// reads them.
std::vector<SharedBytes> HostedRoom::Greeting(int number) const {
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
  std::vector<SharedBytes> pieces{std::make_shared<const std::string>(wire::EncodeForClient(std::move(joined)))};
  for (const auto& [order, kept] : replay_) pieces.push_back(std::make_shared<const std::string>(kept.bytes));
  std::string transfers;
  for (const auto& [view, object] : objects_) {
    if (object.ownedByRoom && object.controller != kNobody) {
      transfers += wire::EncodeForClient(wire::Transfer{view, object.controller});
    }
  }
  if (!transfers.empty()) pieces.push_back(std::make_shared<const std::string>(std::move(transfers)));
  return pieces;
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

// And all that was kept of `alsoOf`.
void HostedRoom::ForgetWhatEnded(int alsoOf) {
  std::erase_if(replay_, [&](const auto& entry) {
    const Kept& kept = entry.second;
    return !Exists(kept.view) || !participants_.contains(kept.sender) || kept.sender == alsoOf;
  });
  keptOn_.clear();
  replayBytes_ = 0;
  for (auto& [number, participant] : participants_) participant.replayBytes = 0;
  for (const auto& [order, kept] : replay_) {
    keptOn_.emplace(kept.view, order);
    const std::size_t cost = CostOf(kept);
    participants_.at(kept.sender).replayBytes += cost;
    replayBytes_ += cost;
  }
}

// ---- Relays ----

// A refused change comes back to its writer alone, with the values that stand, so that its own view of the room is put
// right again.
Verdict HostedRoom::Relay(int from, wire::SetRoom change, SendBudget& budget, double now) {
  std::string bytes;
  if (MayChange(from, change) && FitsRoomShare(from, change.properties)) {
    bytes = wire::EncodeForClient(wire::RoomChanged{from, change});
  }
  if (bytes.empty() || !budget.Spend(bytes.size(), ReadersOf(kNobody), now, settings_)) {
    participants_.at(from).outbox->Send(wire::EncodeForClient(wire::RoomChanged{from, Current(change)}));
    return Verdict::Refused;
  }
  for (const auto& [key, value] : change.properties) {
    written_[key] = {from, RoomPropertyBytes(key, value)};
    options_.properties[key] = value;
  }
  options_.open = change.open.value_or(options_.open);
  options_.limit = change.limit.value_or(options_.limit);
  Broadcast(bytes);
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

// A writer's share holds the properties that it wrote last; overwriting one moves it from the other's share. The
// creator's also holds the keys it named.
bool HostedRoom::FitsRoomShare(int from, const rooms::Properties& changes) const {
  std::size_t bytes = from == kCreator ? keyBytes_ : 0;
  for (const auto& [key, written] : written_) {
    if (written.writer == from && !changes.contains(key)) bytes += written.bytes;
  }
  for (const auto& [key, value] : changes) bytes += RoomPropertyBytes(key, value);
  return bytes <= settings_.maxPropertyBytes;
}

// A room's property is kept with the record of who wrote it.
std::size_t HostedRoom::RoomPropertyBytes(const std::string& key, const rooms::Value& value) {
  return kept::PropertyBytes(key, value) + kept::kNodeBytes<std::pair<const std::string, Written>> +
         kept::HeapBytes(key);
}

std::size_t HostedRoom::KeptBytesOf(const rooms::Properties& properties) {
  std::size_t bytes = 0;
  for (const auto& [key, value] : properties) bytes += RoomPropertyBytes(key, value);
  return bytes;
}

std::size_t HostedRoom::KeptBytesOf(const rooms::RoomOptions& options) {
  return KeptBytesOf(options.properties) + KeyBytesOf(options);
}

std::size_t HostedRoom::KeyBytesOf(const rooms::RoomOptions& options) {
  return kept::HeapBytes(options.listedKeys) + kept::HeapBytes(options.memberKeys);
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

Verdict HostedRoom::Relay(int from, wire::SetPlayer change, SendBudget& budget, double now) {
  rooms::Properties& properties = participants_.at(from).properties;
  rooms::Properties merged = properties;
  rooms::Merge(merged, change.properties);
  if (kept::PropertyBytes(merged) > settings_.maxPropertyBytes) return Verdict::Refused;
  const std::string bytes = wire::EncodeForClient(wire::PlayerChanged{from, std::move(change.properties)});
  if (!budget.Spend(bytes.size(), ReadersOf(kNobody), now, settings_)) return Verdict::Refused;
  properties = std::move(merged);
  Broadcast(bytes);
  return Verdict::Done;
}

Verdict HostedRoom::Relay(int from, wire::Instantiate order, SendBudget& budget, double now) {
  int& lastSerial = participants_.at(from).lastSerial;
  if (order.view.creator != from || order.view.serial <= lastSerial) return Verdict::Foul;
  if (order.roomObject && from != master_) return Verdict::Foul;

  const std::string bytes = wire::EncodeForClient(order);
  if (!budget.Spend(bytes.size(), ReadersOf(from), now, settings_) || !Keep({order.view, from, true, bytes}))
    return Verdict::Refused;
  lastSerial = order.view.serial;
  objects_[order.view] = {order.roomObject, order.roomObject ? kNobody : from};
  Broadcast(bytes, from);
  return Verdict::Done;
}

Verdict HostedRoom::Relay(int from, wire::Transfer order, SendBudget& budget, double now) {
  const auto found = objects_.find(order.view);
  if (found == objects_.end() || !found->second.ownedByRoom) return Verdict::Foul;

  // Both of these can have changed while the order was on its way.
  const bool entitled = from == master_ || from == found->second.controller;
  if (!entitled || !IsActive(order.controller)) return Verdict::Done;
  const std::string bytes = wire::EncodeForClient(order);
  if (!budget.Spend(bytes.size(), ReadersOf(kNobody), now, settings_)) return Verdict::Refused;
  found->second.controller = order.controller;
  Broadcast(bytes);
  return Verdict::Done;
}

Verdict HostedRoom::Relay(int from, wire::Call call, SendBudget& budget, double now) {
  if (!Exists(call.view)) return Verdict::Done;  // its owner has just left

  const rooms::ViewId view = call.view;
  const rooms::To to = call.to;
  const int except = IsViaServer(to) ? kNobody : from;
  rooms::Sender sender{from, participants_.at(from).userId, from == master_};
  const std::string bytes = wire::EncodeForClient(wire::Called{++sequence_, std::move(sender), std::move(call)});
  const int readers = to == rooms::To::Master ? 1 : ReadersOf(except);
  if (!budget.Spend(bytes.size(), readers, now, settings_) || (IsBuffered(to) && !Keep({view, from, false, bytes}))) {
    --sequence_;  // nobody hears of it
    return Verdict::Refused;
  }

  if (to == rooms::To::Master) {
    participants_.at(master_).outbox->Send(bytes);
  } else {
    Broadcast(bytes, except);
  }
  return Verdict::Done;
}

// Scene views last as long as the room, and so would their calls: the master ends them where they stop mattering to a
// later joiner, such as those of a match once the next one begins. Everyone's calls on that view go, whoever sent them.
Verdict HostedRoom::Relay(int from, wire::Forget order, SendBudget&, double) {
  if (!order.view.isScene()) return Verdict::Foul;  // an object's calls end with it
  if (from != master_) return Verdict::Done;        // the role can have moved on while the order was on its way
  const auto [first, last] = keptOn_.equal_range(order.view);
  for (auto each = first; each != last; ++each) {
    const auto kept = replay_.find(each->second);
    const std::size_t cost = CostOf(kept->second);
    participants_.at(kept->second.sender).replayBytes -= cost;
    replayBytes_ -= cost;
    replay_.erase(kept);
  }
  keptOn_.erase(first, last);
  return Verdict::Done;
}

Verdict HostedRoom::Relay(int from, wire::Stream stream, SendBudget& budget, double now) {
  std::erase_if(stream.frames, [&](const wire::Frame& frame) { return ControllerOf(frame.view) != from; });
  if (stream.frames.empty()) return Verdict::Done;

  const std::string bytes = wire::EncodeForClient(std::move(stream));
  if (!budget.Spend(bytes.size(), ReadersOf(from), now, settings_)) return Verdict::Refused;
  for (const auto& [number, participant] : participants_) {
    if (participant.outbox && number != from) participant.outbox->Hold(bytes, now + settings_.streamHold);
  }
  return Verdict::Done;
}

int HostedRoom::ReadersOf(int except) const {
  return static_cast<int>(std::ranges::count_if(
      participants_, [&](const auto& entry) { return entry.second.outbox && entry.first != except; }));
}

bool SendBudget::Spend(std::size_t bytes, int readers, double now, const RoomSettings& settings) {
  const double elapsed = at_ < 0 ? 1e9 : now - at_;
  at_ = now;
  toEach_ = std::min(settings.sendBurstToEach, toEach_ + elapsed * settings.sendRateToEach);
  toRoom_ = std::min(settings.sendBurstToRoom, toRoom_ + elapsed * settings.sendRateToRoom);
  if (readers == 0) return true;
  const double toEach = static_cast<double>(bytes), toRoom = toEach * readers;
  if (toEach > toEach_ || toRoom > toRoom_) return false;
  toEach_ -= toEach;
  toRoom_ -= toRoom;
  return true;
}

// Each kept message costs the server more than its bytes: its place in the replay and in its view's list, and for an
// instantiation the record of its object, which lasts as long.
std::size_t HostedRoom::CostOf(const Kept& kept) {
  return kept::kNodeBytes<std::pair<const std::uint64_t, Kept>> +
         kept::kNodeBytes<std::pair<const rooms::ViewId, std::uint64_t>> + kept::HeapBytes(kept.bytes) +
         (kept.instantiates ? kept::kNodeBytes<std::pair<const rooms::ViewId, NetworkObject>> : 0);
}

bool HostedRoom::Keep(Kept kept) {
  const std::size_t cost = CostOf(kept);
  Participant& sender = participants_.at(kept.sender);
  if (sender.replayBytes + cost > settings_.maxReplayBytes || !MakeRoomInReplay(cost)) return false;
  keptOn_.emplace(kept.view, ++lastKept_);
  replay_.emplace(lastKept_, std::move(kept));
  sender.replayBytes += cost;
  replayBytes_ += cost;
  return true;
}

// The whole replay is bounded, so that what a newcomer is sent and what the room holds stay small however many pass
// through it. Those kept inactive make way, the largest share first; the present keep theirs.
bool HostedRoom::MakeRoomInReplay(std::size_t cost) {
  while (replayBytes_ + cost > settings_.maxRoomReplayBytes) {
    int largest = kNobody;
    std::size_t largestBytes = 0;
    for (const auto& [number, participant] : participants_) {
      if (!participant.outbox && participant.replayBytes > largestBytes) {
        largest = number;
        largestBytes = participant.replayBytes;
      }
    }
    if (largest == kNobody) return false;
    ForgetWhatEnded(largest);
  }
  return true;
}

void HostedRoom::Broadcast(std::string_view bytes, int except) {
  for (const auto& [number, participant] : participants_) {
    if (participant.outbox && number != except) participant.outbox->Send(bytes);
  }
}

}  // namespace potluck::server
