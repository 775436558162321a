#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "online/rooms/listener.h"
#include "online/rooms/remote_method.h"
#include "online/rooms/stream.h"

namespace potluck::rooms {

// A component with a twin on every client of the room. Twins talk through remote calls and a stream.
//
//   void Bell::Awake() {
//     BindSceneView(SceneView::Bell);              // not for objects made by Client::Instantiate
//     Accept<&Bell::RpcRing, &Bell::RpcHush>();    // the only methods that a peer can call
//   }
//   void Bell::Ring() { RPC<&Bell::RpcRing>(rooms::To::AllViaServer, 3, "Order up!"); }
//   void Bell::RpcRing(int times, const std::string& cry) { if (sender().wasMaster) ... }
//
// A call travels under its method's name and reaches the most derived override. Its parameters are any of the types of
// Value, or enumerations. Anyone in the room may call, so a receiver checks what it is given.
class View : public Listener {
 public:
  // Silently does nothing outside a room.
  template <auto Method, class... Arguments>
  void RPC(To to, Arguments&&... arguments) {
    Send(to, RemoteMethod<Method>::name, RemoteMethod<Method>::Pack(std::forward<Arguments>(arguments)...));
  }

  // This client writes the view's stream: it instantiated the object, or it is the master and the view belongs to the
  // scene or the room. An object stays its creator's after the room is left.
  bool isMine() const;

 protected:
  // Takes a fixed id, the same on every client, from whichever view had it before.
  template <class Id>
  void BindSceneView(Id id) {
    BindSceneSerial(static_cast<int>(id));
  }

  template <auto... Methods>
  void Accept() {
    (receivers_.push_back({RemoteMethod<Methods>::name, &RemoteMethod<Methods>::Invoke}), ...);
  }

  // Who sent the remote call that is running. In a plain call of the same method, this client itself.
  Sender sender() const;

  virtual void Serialize(Stream&) {}                                   // ten times a second, in online rooms
  virtual void OnPhotonInstantiate(const Participant& /*creator*/) {}  // between Awake and Start

 private:
  friend class Client;

  enum class Owner { Room, ThisClient, OtherClient };
  struct Receiver {
    std::string_view name;
    bool (*invoke)(View&, const Values&);
  };

  void BindSceneSerial(int serial);
  void Send(To to, std::string_view name, Values arguments);
  void Receive(std::string_view name, const Values& arguments, const Sender& sender);

  std::vector<Receiver> receivers_;
  const Sender* sender_ = nullptr;
  std::optional<ViewId> id_;  // none before it is bound, and once its owner or this client has left
  Owner owner_ = Owner::Room;
  int controller_ = 0;         // to whom a room object was handed; 0 for the master
  std::int64_t lastCall_ = 0;  // sequence number of the last via-server call that it ran
};

}  // namespace potluck::rooms
