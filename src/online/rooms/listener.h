#pragma once

#include <string>

#include "engine/core/component.h"
#include "online/rooms/room.h"

namespace potluck::rooms {

class View;

// Someone in the room. Outside a room only the local one exists. Keep its number, not a pointer to it.
struct Participant {
  int number = -1;  // from 1, in join order; never given to another user
  std::string userId;
  Properties properties;
  Ref<View> player;  // for the game to set; it never leaves this client

  std::string displayText() const;
};

// A component that hears what happens to the room client. Callbacks come from the frame's dispatch, never from inside
// a request: first to those added with Client::AddListener, then to the instantiated objects.
class Listener : public Component {
 protected:
  virtual void OnConnectedToMaster() {}           // after connecting, and after every leave
  virtual void OnConnectFailed(ConnectStatus) {}  // refused, or Unreachable: no socket to the service ever opened
  // Objects hear it only after a drop, not after a requested disconnect. A link that opened and was lost on the way to
  // the welcome ends here too, not as a failure to connect.
  virtual void OnConnectionEnded() {}

  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdated() {}

  virtual void OnCreatedRoom() {}
  virtual void OnCreateFailed(Failure, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinFailed(Failure, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}  // whatever is sent from here is discarded

  virtual void OnParticipantJoined(const Participant&) {}
  virtual void OnMasterClientSwitched(const Participant& /*newMaster*/) {}
  virtual void OnParticipantLeft(const Participant&) {}  // after the master switch, before its objects are destroyed

 private:
  friend class Client;
};

}  // namespace potluck::rooms
