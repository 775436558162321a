/*
 * Turns clients' packets into admission, room lists and relaying within rooms. OnMessage decodes a
 * packet and passes each message to its Handle overload, whose Verdict decides whether the session
 * goes on. A session goes from New through Verifying to Admitted, and Ended is final. Admission
 * puts it in the lobby of its app, version and region, which lasts while it has clients and owns
 * their rooms. Sessions point into lobbies and rooms, and rooms at sessions' outboxes, so End
 * gives these up in a fixed order. The time everywhere is now_, as the last Tick set it.
 */
#include "server/rooms/room_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "server/rooms/kept_memory.h"

namespace potluck::server {

namespace wire = rooms::wire;

RoomServer::RoomServer(RoomSettings settings, VerifyToken verifyToken, LogLine log)
    : settings_(std::move(settings)), verifyToken_(std::move(verifyToken)), log_(std::move(log)) {}

// Room names are unique only within a lobby, so a room of that name that does not know the user
// does not end the search: the other lobbies are tried too.
const HostedRoom* RoomServer::FindRoom(std::string_view roomName, std::string_view userId) const {
  for (const auto& [key, lobby] : lobbies_) {
    const auto room = std::ranges::find(lobby.rooms, roomName, &HostedRoom::name);
    if (room != lobby.rooms.end() && room->RosterFor(userId)) return &*room;
  }
  return nullptr;
}

std::optional<RoomRoster> RoomServer::FindRoster(std::string_view roomName, std::string_view userId) const {
  const HostedRoom* room = FindRoom(roomName, userId);
  return room ? room->RosterFor(userId) : std::nullopt;
}

// No value means that no such room knows the user, which differs from a share of zero bytes.
std::optional<std::size_t> RoomServer::FindReplayShare(std::string_view roomName, std::string_view userId) const {
  const HostedRoom* room = FindRoom(roomName, userId);
  return room ? std::optional(room->ReplayShareOf(userId)) : std::nullopt;
}

// ---- The transport's calls ----

void RoomServer::OnOpen(Connection& connection) {
  // The iterator kept by connection lets OnClose erase the session without a search, and
  // endpointData spares OnMessage the lookup. Ownership is shared so that a pending token check
  // can watch the session through a weak pointer.
  const auto session = sessions_.insert(sessions_.end(), std::make_shared<Session>(connection, held_, now_));
  byConnection_[&connection] = session;
  connection.endpointData = session->get();
}

void RoomServer::OnMessage(Connection& connection, std::string_view packet) {
  Session& session = *static_cast<Session*>(connection.endpointData);
  session.heardAt = now_;
  if (packet.size() > settings_.maxPacketBytes) return Drop(session, "oversized message");
  // The whole packet is decoded before any of it is handled, so a malformed one has no effect at
  // all.
  auto messages = wire::DecodeFromClient(packet);
  if (!messages) return Drop(session, "malformed message");

  for (wire::ClientMessage& message : *messages) {
    // An earlier message of the same packet may have ended the session, and the rest must not act
    // on it.
    if (session.stage == Session::Stage::Ended) return;
    switch (std::visit([&](auto& held) { return Handle(session, std::move(held)); }, message)) {
      case Verdict::Done: break;
      case Verdict::Refused:
        log_(fmt::format("rooms: refused {}'s message: beyond its share, or not its to change", session.userId));
        // Only a refusal beyond the limit drops the client: with a limit of 3, the fourth does.
        // Its place in the room is then not kept as inactive.
        if (++session.refusals > settings_.maxRefusals)
          Drop(session, "kept pushing past its share", /*keepInactive=*/false);
        break;
      case Verdict::Foul: Drop(session, "message out of turn or beyond a limit"); break;
    }
  }
}

void RoomServer::OnClose(Connection& connection) {
  // The connection must have come through OnOpen and not have closed before, since mapped() needs
  // an entry to hand over.
  const auto session = byConnection_.extract(&connection).mapped();
  if (!connection.cut.empty()) {
    const std::string& userId = (*session)->userId;
    log_(fmt::format("rooms: cut {}: {}", userId.empty() ? "a stranger" : userId, connection.cut));
  }
  // Does nothing if Drop has already ended the session. Otherwise the link was lost without a
  // Leave, and the room is asked to keep the place for a return.
  End(**session, /*keepInactive=*/true);
  sessions_.erase(session);
}

// Only the outboxes that are due are visited; silence is looked for a few times a second. A newcomer whose token is
// still being checked may say nothing more until it is told the outcome, so that wait is not its silence.
void RoomServer::Tick(double now) {
  // Set before all else, because the work below and the messages up to the next tick are timed by
  // it.
  now_ = now;
  held_.FlushDue(now);
  if (now - silenceCheckedAt_ >= kSilenceCheckInterval) {
    silenceCheckedAt_ = now;
    for (const auto& session : sessions_) {
      const bool maySpeak = session->stage == Session::Stage::New || session->stage == Session::Stage::Admitted;
      if (maySpeak && now - session->heardAt > wire::kSilenceLimit) Drop(*session, "silent");
    }
  }
  for (auto& [key, lobby] : lobbies_) {
    // Changes are gathered rather than sent one by one: two of them shortly after a list share the
    // next, once roomListInterval has passed. An unchanged list is still repeated, at its own
    // interval.
    const double wait = lobby.changed ? settings_.roomListInterval : settings_.roomListRepeat;
    if (now - lobby.listedAt >= wait) SendRoomList(lobby);
  }
}

// ---- Admission ----

Verdict RoomServer::Handle(Session& session, wire::Hello hello) {
  if (session.stage != Session::Stage::New) return Verdict::Foul;
  if (hello.version.size() > settings_.maxNameBytes) return Verdict::Foul;
  // Settled before the key is made, so that the lobby and the Welcome both name the actual region.
  if (hello.region == rooms::kNoRegion) hello.region = settings_.bestRegion;

  if (hello.protocol != wire::kProtocol) {
    Refuse(session, rooms::ConnectStatus::WrongProtocol, "another protocol");
  } else if (!rooms::IsRegion(hello.region)) {
    Refuse(session, rooms::ConnectStatus::UnknownRegion, "unknown region");
  } else {
    // Set before verifyToken_ is called, since an answer given during the call would otherwise
    // fail the stage check in the callback.
    session.stage = Session::Stage::Verifying;
    // The answer may come after the client has gone. A weak pointer finds an erased session
    // missing, and the stage check stops one that has ended but is not erased yet.
    const std::weak_ptr<Session> waiting = *byConnection_.at(&session.connection);
    const LobbyKey key{hello.appId, hello.version, hello.region};
    verifyToken_(hello.appId, hello.userId, hello.token, [this, waiting, key, userId = hello.userId](bool valid) {
      const auto session = waiting.lock();
      if (!session || session->stage != Session::Stage::Verifying) return;
      if (!valid) return Refuse(*session, rooms::ConnectStatus::NotAuthenticated, "invalid token");
      Admit(*session, userId, key);
    });
  }
  return Verdict::Done;
}

void RoomServer::Admit(Session& session, const std::string& userId, const LobbyKey& key) {
  // A user has one session at a time. The earlier one must end before this one registers, for End
  // erases the byUser_ entry by user id and would take the new one with it. It may also erase the
  // lobby, so the lobby is looked up only afterwards.
  if (auto earlier = byUser_.find(userId); earlier != byUser_.end()) Drop(*earlier->second, "connected again");

  session.stage = Session::Stage::Admitted;
  session.heardAt = now_;  // its silence counts from the welcome, the first thing it may answer
  session.userId = userId;
  session.lobby = lobbies_.try_emplace(key).first;
  ++session.lobby->second.clients;
  byUser_[userId] = &session;
  const auto& [appId, version, region] = key;
  session.outbox.Send(wire::EncodeForClient(wire::Welcome{region, now_}));
}

void RoomServer::Refuse(Session& session, rooms::ConnectStatus status, std::string_view reason) {
  // Sent first, because Drop closes the connection.
  session.outbox.Send(wire::EncodeForClient(wire::Refused{status}));
  Drop(session, reason);
}

void RoomServer::Drop(Session& session, std::string_view reason, bool keepInactive) {
  if (session.stage == Session::Stage::Ended) return;
  log_(fmt::format("rooms: dropped {}: {}", session.userId.empty() ? "a stranger" : session.userId, reason));
  // The session is Ended before the connection closes, so the OnClose that follows has nothing
  // left to undo.
  End(session, keepInactive);
  session.connection.Close();
}

void RoomServer::End(Session& session, bool keepInactive) {
  // Only an admitted session has a lobby, a byUser_ entry and perhaps a room to give back. The
  // stage changes first, so a second call returns here.
  if (std::exchange(session.stage, Session::Stage::Ended) != Session::Stage::Admitted) return;
  // The room comes before the lobby, since the lobby owns it and Leave uses both.
  if (session.room) Leave(session, keepInactive);
  session.wantsRoomList = false;
  byUser_.erase(session.userId);
  if (--session.lobby->second.clients == 0) lobbies_.erase(session.lobby);
}

Verdict RoomServer::Handle(Session& session, wire::Ping ping) {
  if (session.stage != Session::Stage::Admitted) return Verdict::Foul;
  session.outbox.Send(wire::EncodeForClient(wire::Pong{ping.sentAt, now_}));
  return Verdict::Done;
}

// ---- The room list ----

HostedRoom* RoomServer::Lobby::Find(std::string_view name) {
  const auto found = std::ranges::find(rooms, name, &HostedRoom::name);
  return found == rooms.end() ? nullptr : &*found;
}

// What those from one address list is bounded, in rooms and in bytes, so that many accounts from one place cannot fill
// every lobby phone's link: the earliest rooms come first, and the later ones with fewer of their properties or not at
// all.
std::string RoomServer::Lobby::EncodeList(const RoomSettings& settings) const {
  struct Listed {
    int rooms = 0;
    std::size_t bytes = 0;
  };
  // Its keys view addresses that the rooms own, so it must not outlive this call.
  std::unordered_map<std::string_view, Listed> byAddress;  // only looked up
  wire::RoomList list;
  for (const HostedRoom& room : rooms) {
    if (!room.isVisible()) continue;
    Listed& listed = byAddress[room.creatorAddress()];
    const std::size_t bare = room.name().size() + kListingOverhead;
    // Checked before the properties are fitted, so that the subtraction below cannot wrap around.
    // With 1000 bytes allowed, 700 used and 100 for the bare entry, 200 remain for properties. A
    // room too big for the rest is passed over, yet a later one with a shorter name may fit.
    if (listed.rooms >= settings.maxListedRoomsPerAddress || listed.bytes + bare > settings.maxListingBytesPerAddress)
      continue;
    rooms::RoomInfo& info =
        list.rooms.emplace_back(room.Listing(settings.maxListingBytesPerAddress - listed.bytes - bare));
    ++listed.rooms;
    // Charges what was listed and not what was allowed, so that unused bytes pass to the address's
    // next room.
    listed.bytes += bare + wire::EncodedSize(info.properties);
  }
  return wire::EncodeForClient(std::move(list));
}

Verdict RoomServer::Handle(Session& session, wire::JoinLobby) {
  if (!IsBetweenRooms(session)) return Verdict::Foul;
  // Only the first request is answered at once. Repeats send nothing, and further lists come from
  // SendRoomList until the client enters a room or its session ends.
  if (!std::exchange(session.wantsRoomList, true)) session.outbox.Send(session.lobby->second.EncodeList(settings_));
  return Verdict::Done;
}

void RoomServer::SendRoomList(Lobby& lobby) {
  lobby.changed = false;
  lobby.listedAt = now_;
  std::string list;  // encoded for the first who wants it
  for (const auto& session : sessions_) {
    // The flag is tested first: JoinLobby sets it only for admitted sessions and End clears it,
    // and without admission there is no lobby to compare.
    if (!session->wantsRoomList || &session->lobby->second != &lobby) continue;
    if (list.empty()) list = lobby.EncodeList(settings_);
    session->outbox.Send(list);
  }
}

// ---- Entering and leaving ----

bool RoomServer::IsBetweenRooms(const Session& session) {
  return session.stage == Session::Stage::Admitted && !session.room;
}

bool RoomServer::Fits(const rooms::Properties& properties) const {
  return kept::PropertyBytes(properties) <= settings_.maxPropertyBytes;
}

Verdict RoomServer::Handle(Session& session, wire::Create create) {
  if (!IsBetweenRooms(session) || create.name.size() > settings_.maxNameBytes) return Verdict::Foul;
  if (HostedRoom::KeptBytesOf(create.options) > settings_.maxPropertyBytes) return Verdict::Foul;
  if (!Fits(create.playerProperties)) return Verdict::Foul;

  Lobby& lobby = session.lobby->second;
  if (lobby.Find(create.name)) {
    session.outbox.Send(wire::EncodeForClient(wire::Failed{rooms::Failure::NameTaken, "A room has that name"}));
    return Verdict::Done;
  }
  // Counts the user's rooms that are still open, in whichever lobby. It belongs to the account and
  // not the session, so a creator who leaves or reconnects is still charged until the room ends.
  int& opened = roomsOpenedBy_[session.userId];
  if (opened >= settings_.maxRoomsPerAccount) {
    session.outbox.Send(wire::EncodeForClient(wire::Failed{rooms::Failure::TooManyRooms, "Too many rooms are open"}));
    return Verdict::Done;
  }
  ++opened;
  // The name is the client's own text: {:?} quotes and escapes it, so a line break in it cannot
  // begin a new log line.
  log_(fmt::format("rooms: {} opened {:?}", session.userId, create.name));
  // A list does not move its elements, so session.room may point to this one until Leave removes
  // it.
  HostedRoom& room = lobby.rooms.emplace_back(std::move(create.name), session.userId, session.connection.address,
                                              std::move(create.options), settings_);
  Enter(session, room, std::move(create.playerProperties));
  return Verdict::Done;
}

Verdict RoomServer::Handle(Session& session, wire::Join join) {
  if (!IsBetweenRooms(session) || !Fits(join.playerProperties)) return Verdict::Foul;

  HostedRoom* room = session.lobby->second.Find(join.name);
  const auto refusal = room ? room->Refusal() : wire::Failed{rooms::Failure::NoSuchRoom, "No room has that name"};
  if (refusal) {
    session.outbox.Send(wire::EncodeForClient(*refusal));
    return Verdict::Done;
  }
  // Each entry shows the others the newcomer's properties: one who comes and goes again and again pays for them.
  const std::size_t announced = wire::EncodedSize(join.playerProperties) + session.userId.size() + kListingOverhead;
  // Counted before Enter, so the newcomer does not pay for itself: 120 bytes announced to 3 active
  // participants are 3 times 120. Paying first also means that nobody hears of one who cannot.
  if (!session.budget.Spend(announced, room->ActiveCount(), now_, settings_)) return Verdict::Foul;
  Enter(session, *room, std::move(join.playerProperties));
  return Verdict::Done;
}

void RoomServer::Enter(Session& session, HostedRoom& room, rooms::Properties properties) {
  // Whoever is in a room gets no lists, and has to ask for them again after leaving.
  session.wantsRoomList = false;
  session.room = &room;
  session.number = room.Enter(session.userId, std::move(properties), session.outbox);
  session.lobby->second.changed = true;
}

Verdict RoomServer::Handle(Session& session, wire::Leave leave) {
  if (!session.room) return Verdict::Foul;
  Leave(session, leave.keepInactive);
  session.outbox.Send(wire::EncodeForClient(wire::Left{}));
  return Verdict::Done;
}

void RoomServer::Leave(Session& session, bool keepInactive) {
  HostedRoom* room = std::exchange(session.room, nullptr);
  room->Leave(session.number, keepInactive);

  Lobby& lobby = session.lobby->second;
  lobby.changed = true;
  // Empty means without active participants: a room where only inactive ones remain ends now, and
  // their kept places with it.
  if (!room->isEmpty()) return;
  log_(fmt::format("rooms: {:?} ended", room->name()));
  // The count goes back to the creator, whoever was the last to leave. Entries at zero are erased,
  // so the map holds no users without open rooms.
  if (const auto opener = roomsOpenedBy_.find(room->creator()); opener != roomsOpenedBy_.end() && --opener->second == 0)
    roomsOpenedBy_.erase(opener);
  // Matched by address. It comes last because room dangles afterwards.
  lobby.rooms.remove_if([&](const HostedRoom& other) { return &other == room; });
}

// ---- Inside a room ----

Verdict RoomServer::Handle(Session& session, wire::SetRoom change) {
  if (!session.room) return Verdict::Foul;
  // Asked before the relay, which takes the change over. The lobby is marked only if the room
  // accepted it, so a refused change brings no new list.
  const bool listed = session.room->ChangesListing(change);
  const Verdict verdict = session.room->Relay(session.number, std::move(change), session.budget, now_);
  if (verdict == Verdict::Done && listed) session.lobby->second.changed = true;
  return verdict;
}

Verdict RoomServer::Handle(Session& session, wire::Stream stream) {
  if (!session.room) return Verdict::Foul;
  return session.room->Relay(session.number, std::move(stream), session.budget, now_);
}

// Serves the messages that need nothing beyond a room to relay them. Overloads written out for one
// message type win over this template, so a type that needs more gets its own, and one that Relay
// does not take fails to compile.
template <class Message>
Verdict RoomServer::Handle(Session& session, Message message) {
  return session.room ? session.room->Relay(session.number, std::move(message), session.budget, now_) : Verdict::Foul;
}

}  // namespace potluck::server
