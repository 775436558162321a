/*
 * Takes the client through a room's life: asking to create or join it, filling room_ from the
 * answer, tracking members and properties while inside, and leaving. A request moves state_ to
 * Joining or Leaving, and an answer enters, fails or ends a room only in that state. EnterRoom
 * fills room_ and ExitRoom empties it, while local_ outlives both. Each exit raises exits_; code
 * that makes several announcements in a row compares it, because a callback may leave the room in
 * between.
 */
#include "engine/core/log.h"
#include "online/rooms/client.h"

namespace potluck::rooms {

// ---- Entering ----

bool Client::Create(std::string name, RoomOptions options) {
  if (!isBetweenRooms()) {
    Log::Warning("Room {} cannot be created: the client is not on the master server", name);
    return false;
  }
  if (offline_) {
    CreateOffline(std::move(name), std::move(options));
    return true;
  }
  state_ = ClientState::Joining;
  creating_ = true;
  Send(wire::Create{std::move(name), std::move(options), local_.properties});
  return true;
}

bool Client::Join(std::string name) {
  if (!isBetweenRooms() || offline_) {
    Log::Warning("Room {} cannot be joined: the client is not on the master server", name);
    return false;
  }
  state_ = ClientState::Joining;
  creating_ = false;
  Send(wire::Join{std::move(name), local_.properties});
  return true;
}

// The room is entered at once, with this client as participant 1 and master. The callbacks wait in
// deferred_, so none runs inside Create, and they are dropped if the room has been left by then.
void Client::CreateOffline(std::string name, RoomOptions options) {
  EnterRoom({std::move(name), options.open, 1, options.limit, std::move(options.properties)}, 1, 1);
  deferred_.push_back([this, stay = exits_] {
    if (stay == exits_) AnnounceEntry(true);
  });
}

void Client::Handle(wire::Joined& joined) {
  if (std::exchange(inLobby_, false)) Announce(&Listener::OnLeftLobby);
  if (state_ != ClientState::Joining) return;

  EnterRoom(std::move(joined.room), joined.number, joined.master);
  room_->lastSerial = joined.lastSerial;
  room_->applied = joined.sequence;
  for (wire::Member& member : joined.members) {
    if (member.number != local_.number) {
      AddParticipant(std::move(member));
    } else if (member.properties != local_.properties) {
      Send(wire::SetPlayer{local_.properties});  // written while the request was on its way
    }
  }
  AnnounceEntry(joined.created);
}

void Client::EnterRoom(RoomInfo info, int number, int master) {
  room_ = Room();
  room_->info = std::move(info);
  room_->streamPhase = StreamPhase(room_->info.name);
  room_->master = master;
  local_.number = number;
  state_ = ClientState::InRoom;
}

void Client::AnnounceEntry(bool created) {
  const int stay = exits_;
  if (created) Announce(&Listener::OnCreatedRoom);
  if (stay == exits_) Announce(&Listener::OnJoinedRoom);
}

void Client::Handle(wire::Failed& failed) {
  if (state_ != ClientState::Joining) return;
  state_ = inLobby_ ? ClientState::JoinedLobby : ClientState::OnMaster;
  Announce(creating_ ? &Listener::OnCreateFailed : &Listener::OnJoinFailed, failed.code, failed.message);
}

// ---- Leaving ----

void Client::Leave(bool keepInactive) {
  if (!room_) return;
  // ExitRoom runs here, as the capture is made; only the callbacks wait. From now on the client
  // has no room, though the objects live on until AnnounceExit destroys them.
  deferred_.push_back([this, objects = ExitRoom()] { AnnounceExit(objects); });
  state_ = offline_ ? ClientState::OnMaster : ClientState::Leaving;
  Send(wire::Leave{keepInactive});
}

void Client::Handle(wire::Left&) {
  if (state_ != ClientState::Leaving) return;
  state_ = ClientState::OnMaster;
  Announce(&Listener::OnConnectedToMaster);
}

// Forgets the room at once and gives its objects, cut off from the network, for the last callbacks.
Client::Objects Client::ExitRoom() {
  room_.reset();
  ++exits_;
  local_.number = -1;
  std::erase_if(views_, [](const auto& entry) { return !entry.first.isScene() || !entry.second; });
  // Sequence numbers belong to one room. With lastCall_ left at 40, frames of the next room
  // stamped 3 would be skipped as older than that call.
  for (auto& [id, sceneView] : views_) sceneView->lastCall_ = 0;
  for (View* object : objects_) {
    if (object) object->id_.reset();
  }
  return std::exchange(objects_, {});
}

// By now the client may be in its next room, which must see nothing of this.
void Client::AnnounceExit(const Objects& objects) {
  announcingExit_ = true;
  Tell(listeners_, &Listener::OnLeftRoom);
  Tell(objects, &Listener::OnLeftRoom);
  announcingExit_ = false;
  for (View* object : objects) {
    if (object) object->object().Destroy();
  }
}

// ---- Participants ----

Participant* Client::FindParticipant(int number) {
  if (!room_) return nullptr;
  if (number == local_.number) return &local_;
  const auto found = room_->others.find(number);
  return found == room_->others.end() ? nullptr : &found->second;
}

std::vector<Participant*> Client::participants() {
  if (!room_) return {};
  std::vector<Participant*> all{&local_};
  for (auto& [number, other] : room_->others) all.push_back(&other);
  std::ranges::sort(all, {}, &Participant::number);
  return all;
}

void Client::AddParticipant(wire::Member member) {
  room_->others[member.number] = {member.number, std::move(member.userId), std::move(member.properties), nullptr};
  // Counted from the map rather than raised by one, so a member reported twice is not counted
  // twice. The 1 is this client.
  room_->info.playerCount = static_cast<int>(room_->others.size()) + 1;
}

void Client::Handle(wire::ParticipantJoined& joined) {
  if (!room_) return;
  const int number = joined.member.number;
  AddParticipant(std::move(joined.member));
  Announce(&Listener::OnParticipantJoined, Participant(room_->others[number]));
}

void Client::Handle(wire::ParticipantLeft& left) {
  if (!room_) return;
  const auto leaver = room_->others.extract(left.number);
  if (!leaver) return;
  --room_->info.playerCount;
  // Controller 0 means the master, so room objects handed to the leaver fall back to whoever holds
  // that role.
  for (View* object : objects_) {
    if (object && object->controller_ == left.number) object->controller_ = 0;
  }

  const int stay = exits_;
  const bool switched = std::exchange(room_->master, left.master) != left.master;
  if (const Participant* master = FindParticipant(left.master); master && switched) {
    // Passes a copy, since a callback that leaves the room would destroy an original held in
    // room_.
    Announce(&Listener::OnMasterClientSwitched, Participant(*master));
  }
  if (stay == exits_) Announce(&Listener::OnParticipantLeft, leaver.mapped());
  if (stay == exits_) DestroyObjectsOf(left.number);
}

// ---- Properties ----

void Client::ChangeRoom(wire::SetRoom change) {
  if (!canSend()) return;
  Merge(room_->info.properties, change.properties);
  room_->info.open = change.open.value_or(room_->info.open);
  room_->info.limit = change.limit.value_or(room_->info.limit);
  if (offline_) return;

  // The change already shows here; each written field now counts one more echo to come.
  for (const auto& [key, value] : change.properties) ++room_->unconfirmedKeys[key];
  room_->unconfirmedOpen += change.open.has_value();
  room_->unconfirmedLimit += change.limit.has_value();
  Send(std::move(change));
}

void Client::Handle(wire::RoomChanged& changed) {
  if (!room_) return;
  const bool echo = changed.writer == local_.number;
  // While own writes are unconfirmed, incoming values are skipped. After writing limits 4 and 6
  // the count is 2: the echo of 4 lowers it to 1 and is ignored, the echo of 6 brings it to 0 and
  // is taken. Another client's change arriving in between is passed over too, as the echo still to
  // come overrides it.
  const auto take = [echo](auto& field, auto& incoming, int& unconfirmed) {
    if (echo) --unconfirmed;
    if (unconfirmed <= 0) field = std::move(incoming);
  };
  auto& [properties, open, limit] = changed.change;
  for (auto& [key, value] : properties) take(room_->info.properties[key], value, room_->unconfirmedKeys[key]);
  if (open) take(room_->info.open, *open, room_->unconfirmedOpen);
  if (limit) take(room_->info.limit, *limit, room_->unconfirmedLimit);
}

// When nothing can be sent, the values stay in local_, which the next Create or Join passes along.
void Client::SetLocalProperties(Properties properties) {
  Merge(local_.properties, properties);
  if (canSend()) Send(wire::SetPlayer{std::move(properties)});
}

void Client::Handle(wire::PlayerChanged& changed) {
  Participant* participant = FindParticipant(changed.number);
  // local_ already holds its own writes, so the echo of an older one must not undo a newer.
  if (participant && participant != &local_) Merge(participant->properties, changed.properties);
}

}  // namespace potluck::rooms
