#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "online/rooms/wire.h"
#include "server/connection.h"
#include "server/rooms/hosted_room.h"
#include "server/rooms/room_settings.h"

namespace potluck::server {

// The room service: admits clients, keeps the room lists and hands what is said in a room to that HostedRoom.
class RoomServer : public Endpoint {
 public:
  // Asks whether the token is that user's for that application. `done` may be called inside the call or later.
  using VerifyToken = std::function<void(const std::string& appId, const std::string& userId, const std::string& token,
                                         std::function<void(bool valid)> done)>;

  RoomServer(RoomSettings settings, VerifyToken verifyToken, LogLine log);

  // The room of that name to which the user belongs, active or not.
  std::optional<RoomRoster> FindRoster(std::string_view roomName, std::string_view userId) const;
  // What that room keeps of that member for later joiners, in bytes; none for a stranger.
  std::optional<std::size_t> FindReplayShare(std::string_view roomName, std::string_view userId) const;

  void OnOpen(Connection& connection) override;
  void OnMessage(Connection& connection, std::string_view packet) override;
  void OnClose(Connection& connection) override;
  void Tick(double now) override;
  bool joinsMessages() const override { return true; }
  bool dropsSilentClients() const override { return true; }

 private:
  static constexpr double kSilenceCheckInterval = 0.25;  // seconds
  static constexpr std::size_t kListingOverhead =
      16;  // bytes of a room or a member in a list besides its name and properties

  // The clients that can meet: those of one application, version and region.
  using LobbyKey = std::tuple<std::string, std::string, std::string>;
  struct Lobby {
    std::list<HostedRoom> rooms;  // in order of creation
    int clients = 0;
    bool changed = false;
    double listedAt = 0;

    HostedRoom* Find(std::string_view name);
    std::string EncodeList(const RoomSettings& settings) const;
  };
  using Lobbies = std::map<LobbyKey, Lobby>;

  const HostedRoom* FindRoom(std::string_view roomName, std::string_view userId) const;  // of which it is a member

  struct Session {
    enum class Stage { New, Verifying, Admitted, Ended };

    Session(Connection& connection, HeldOutboxes& held, double now)
        : connection(connection), outbox(connection, held), heardAt(now) {}

    Connection& connection;
    Outbox outbox;
    double heardAt;
    Stage stage = Stage::New;
    std::string userId;
    Lobbies::iterator lobby;  // once admitted
    bool wantsRoomList = false;
    HostedRoom* room = nullptr;
    int number = 0;  // in that room
    int refusals = 0;
    SendBudget budget;  // across rooms, for as long as the connection lasts
  };

  // Each answers Foul when the message is out of turn or beyond a limit.
  Verdict Handle(Session& session, rooms::wire::Hello hello);
  Verdict Handle(Session& session, rooms::wire::Ping ping);
  Verdict Handle(Session& session, rooms::wire::JoinLobby);
  Verdict Handle(Session& session, rooms::wire::Create create);
  Verdict Handle(Session& session, rooms::wire::Join join);
  Verdict Handle(Session& session, rooms::wire::Leave leave);
  Verdict Handle(Session& session, rooms::wire::SetRoom change);
  Verdict Handle(Session& session, rooms::wire::Stream stream);
  template <class Message>
  Verdict Handle(Session& session, Message message);

  void Admit(Session& session, const std::string& userId, const LobbyKey& key);
  void Refuse(Session& session, rooms::ConnectStatus status, std::string_view reason);
  // One dropped for what it sent loses its place, and what the room kept of it.
  void Drop(Session& session, std::string_view reason, bool keepInactive = true);
  void End(Session& session, bool keepInactive);

  static bool IsBetweenRooms(const Session& session);
  bool Fits(const rooms::Properties& properties) const;
  void Enter(Session& session, HostedRoom& room, rooms::Properties properties);
  void Leave(Session& session, bool keepInactive);
  void SendRoomList(Lobby& lobby);

  RoomSettings settings_;
  VerifyToken verifyToken_;
  LogLine log_;
  double now_ = 0;
  double silenceCheckedAt_ = 0;
  HeldOutboxes held_;  // before the sessions, whose outboxes leave it as they go
  Lobbies lobbies_;
  std::list<std::shared_ptr<Session>> sessions_;  // in order of arrival, so that runs repeat
  std::unordered_map<Connection*, decltype(sessions_)::iterator> byConnection_;
  std::unordered_map<std::string, Session*> byUser_;
  std::unordered_map<std::string, int> roomsOpenedBy_;  // by user id, of the rooms that go on
};

}  // namespace potluck::server
