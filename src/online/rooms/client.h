#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/socket.h"
#include "online/rooms/network_clock.h"
#include "online/rooms/view.h"
#include "online/rooms/wire.h"

namespace potluck::rooms {

enum class ClientState { NeverConnected, Connecting, OnMaster, JoinedLobby, Joining, InRoom, Leaving, Disconnected };
enum class ConnectionState { Disconnected, Connecting, Connected };
enum class Server { None, Master, Game };

// What the backend issued for the room service. The server has the backend verify it.
struct Credentials {
  std::string appId;
  std::string userId;
  std::string token;
};

// This device's client of the room service. Requests return at once; their outcome reaches the Listeners in a later
// dispatch. In offline mode it needs no server: it is the master of a room of its own, where every remote call runs
// inside its send.
class Client : public Service {
 public:
  static Client& Get() { return Service::Of<Client>(); }

  void AddListener(Listener& listener) { listeners_.emplace_back(listener); }  // ends with that component

  // ---- Connection. It never reconnects by itself. ----

  void SetCredentials(Credentials credentials) { credentials_ = std::move(credentials); }  // for the next connect
  // Both do nothing while connecting, connected or in offline mode. Only equal versions meet.
  void ConnectBest(std::string_view version);
  void ConnectRegion(std::string_view region, std::string_view version);
  void Disconnect();  // also ends offline mode
  void SetOfflineMode(bool offline);

  static void OverrideBestRegion(std::string_view region);
  static void ForgetBestRegion();

  ClientState state() const { return state_; }
  ConnectionState connectionState() const;
  bool isConnected() const { return connectionState() != ConnectionState::Disconnected; }  // or on the way there
  bool isConnectedAndReady() const { return connectionState() == ConnectionState::Connected; }
  bool offlineMode() const { return offline_; }
  bool lastEndWasDrop() const { return dropped_; }  // rather than a disconnect that was asked for
  Server server() const;
  std::string serverAddress() const;
  const std::string& region() const { return region_; }  // of the last connection
  int roundTripMs() const;
  double time() const;                                      // the seconds that all clients of a room agree on
  int64_t bytesReceived() const { return bytesReceived_; }  // of all packets from the service, since the start
  // Real seconds when the service was last lost against the client's will: its link went silent or closed, or a connect
  // could not reach it. A request made before that has no answer to wait for.
  double lostAt() const { return lostAt_; }
  double droppedAt() const { return droppedAt_; }  // of the last of those losses that ended a link that had opened

  // ---- Lobby ----

  void JoinLobby();
  // In order of creation, with closed, full and playing rooms. Outside the lobby, the last list received.
  const std::vector<RoomInfo>& roomList() const { return roomList_; }

  // ---- Entering and leaving. Create and Join answer false when the client is in no state to ask. ----

  bool Create(std::string name, RoomOptions options = {});
  bool Join(std::string name);
  void Leave(bool keepInactive = true);  // an inactive participant gets its number back when it joins again

  // ---- The room ----

  bool inRoom() const { return room_.has_value(); }
  const RoomInfo* room() const { return room_ ? &room_->info : nullptr; }
  bool isMaster() const { return room_ && room_->master == local_.number; }

  Participant& local() { return local_; }
  const Participant& local() const { return local_; }
  Participant* FindParticipant(int number);
  std::vector<Participant*> participants();  // the active ones, by number
  int playerCount() const { return room_ ? room_->info.playerCount : 0; }

  // The writer sees its own write at once. The master may change anything; the others only the room's member keys
  // (RoomOptions::memberKeys), and not whether it is open nor its limit. A change that the server refuses, as not the
  // writer's or beyond its share, is put right when the answer comes. Outside a room these do nothing.
  void SetRoomProperties(Properties properties) { ChangeRoom({std::move(properties), {}, {}}); }
  void SetRoomOpen(bool open) { ChangeRoom({{}, open, {}}); }
  void SetRoomLimit(int limit) { ChangeRoom({{}, {}, limit}); }
  void SetLocalProperties(Properties properties);  // kept from room to room

  // ---- Objects. Each is a template with a View on its root, made here at once and mirrored on all others. ----

  View* Instantiate(const Template& which);            // ends when this client leaves
  View* InstantiateRoomObject(const Template& which);  // master only; whoever is master controls it
  void TransferControl(View& roomObject, int participant);

  // Scene views last as long as the room, and so would what the room replays of them. The master ends that replay for
  // one of them (`SceneView::Chat`) where its buffered calls so far stop mattering to a later joiner.
  template <class Id>
  void ForgetBufferedCalls(Id sceneView) {
    ForgetSceneCalls(static_cast<int>(sceneView));
  }

 private:
  friend class View;

  // What the client knows of the room that it is in.
  struct Room {
    RoomInfo info;
    int master = 0;
    std::map<int, Participant> others;
    int lastSerial = 0;
    wire::Sequence applied = 0;
    double streamPhase = 0;           // StreamPhase of its name
    std::int64_t streamedTenth = -1;  // the last tenth of the network time whose frames were sent

    // Own writes that have not come back: until they do, what others wrote before them must not show.
    std::map<std::string, int> unconfirmedKeys;
    int unconfirmedOpen = 0;
    int unconfirmedLimit = 0;
  };
  using Objects = std::vector<Ref<View>>;

  void Dispatch() override;
  void Flush() override;

  // client.cpp: the connection and the lobby.
  void Send(const wire::ClientMessage& message);
  void ReceiveAll();
  void CloseSocket();
  void Drop();
  void FailToConnect(ConnectStatus status);
  void Handle(wire::Welcome& welcome);
  void Handle(wire::Refused& refused);
  void Handle(wire::Pong& pong);
  void Handle(wire::RoomList& list);

  // client_room.cpp: entering, leaving, participants and properties.
  bool isBetweenRooms() const { return state_ == ClientState::OnMaster || state_ == ClientState::JoinedLobby; }
  bool canSend() const { return room_ && !announcingExit_; }
  void CreateOffline(std::string name, RoomOptions options);
  void EnterRoom(RoomInfo info, int number, int master);
  void AnnounceEntry(bool created);
  Objects ExitRoom();
  void AnnounceExit(const Objects& objects);
  void ChangeRoom(wire::SetRoom change);
  void AddParticipant(wire::Member member);
  void Handle(wire::Joined& joined);
  void Handle(wire::Failed& failed);
  void Handle(wire::Left& left);
  void Handle(wire::ParticipantJoined& joined);
  void Handle(wire::ParticipantLeft& left);
  void Handle(wire::RoomChanged& changed);
  void Handle(wire::PlayerChanged& changed);

  // client_views.cpp: objects, remote calls and streams.
  void Bind(View& view, ViewId id);
  View* FindView(ViewId id) const;
  View* InstantiateAndMirror(const Template& which, bool roomObject);
  View* BuildObject(const wire::Instantiate& order);
  void DestroyObjectsOf(int participant);
  Sender OwnStamp() const { return {local_.number, local_.userId, isMaster()}; }
  void SendCall(View& view, To to, std::string_view name, Values arguments);
  void ForgetSceneCalls(int serial);
  void SendStreams();
  void Handle(wire::Instantiate& order);
  void Handle(wire::Transfer& order);
  void Handle(wire::Called& called);
  void Handle(wire::Stream& stream);

  // Runs a callback on the listeners, then on those objects that are still in the room.
  template <class... Parameters, class... Arguments>
  void Announce(void (Listener::*callback)(Parameters...), const Arguments&... arguments) {
    const Objects objects = objects_;
    Tell(listeners_, callback, arguments...);
    for (View* object : objects) {
      if (object && object->id_) (object->*callback)(arguments...);
    }
  }
  // Takes the list by value, since a callback may change it.
  template <class T, class Callback, class... Arguments>
  static void Tell(std::vector<Ref<T>> hearers, Callback callback, const Arguments&... arguments) {
    for (Listener* hearer : hearers) {
      if (hearer) (hearer->*callback)(arguments...);
    }
  }

  ClientState state_ = ClientState::NeverConnected;
  bool offline_ = false;
  Credentials credentials_;
  std::string region_;
  std::unique_ptr<Socket> socket_;
  bool lost_ = false;  // the socket has ended; the drop follows what is still in the inbox
  bool dropped_ = false;
  std::deque<wire::ServerMessage> inbox_;
  int64_t bytesReceived_ = 0;
  std::deque<std::function<void()>> deferred_;  // callbacks that a request of this client has caused
  double heardAt_ = 0;   // of the last packet, or of the socket's opening, or of the request to connect
  bool opened_ = false;  // the socket has been seen open
  double pingDue_ = 0;
  double lostAt_ = -1;
  double droppedAt_ = -1;
  NetworkClock clock_;

  bool inLobby_ = false;
  bool creating_ = false;  // which request a failure answers
  std::vector<RoomInfo> roomList_;

  std::optional<Room> room_;
  int exits_ = 0;  // tells one stay in a room from the next
  bool announcingExit_ = false;
  Participant local_;
  std::vector<Ref<Listener>> listeners_;
  Objects objects_;  // instantiated, in order of creation
  std::map<ViewId, Ref<View>> views_;
};

}  // namespace potluck::rooms
