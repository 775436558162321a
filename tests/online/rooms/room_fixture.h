#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/core.h"
#include "engine/core/device.h"
#include "hosts/native/memory_host.h"
#include "hosts/sim/memory_network.h"
#include "online/rooms/client.h"
#include "server/rooms/room_server.h"

namespace potluck::rooms {

// What carries the contract tests' packets. The fixture owns the server and the clock, whatever the transport.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual std::unique_ptr<Socket> Connect(std::shared_ptr<const sim::Link> link) = 0;  // only memory heeds the link
  virtual void Deliver(double now) = 0;  // all that has been sent and is due, on the calling thread
};
using MakeTransport = std::function<std::unique_ptr<Transport>(server::Endpoint&)>;

using Lines = std::vector<std::string>;

// When a fixture's device draws its frames: at every tick of the fixture, or slowly.
struct Frames {
  double every = 0;  // seconds between frames; 0 for one a tick
  double still = 0;  // the next frame comes only after so many seconds, as on a long frame that has just begun

  void Tick(Device& device, double seconds);

 private:
  double unframed_ = 0;  // seconds since the last frame
};

// A view that writes down what happens to it.
class Probe : public View {
 public:
  static inline PerDevice<Lines> heard;

  int sceneId = 0;
  int streamed = 0;
  Sender lastSender;
  Values lastArguments;

  void Say(const std::string& text);
  void Set(int value) { streamed = value; }
  void Relay() { RPC<&Probe::Say>(To::AllViaServer, "nested"); }
  void Take(bool a, int b, float c, double d, std::optional<std::string> e, const std::vector<bool>& f, Failure g);
  void Secret() { heard->push_back("secret"); }  // not accepted

 private:
  void Awake() override;
  void OnDestroy() override { Note("destroyed"); }
  void Serialize(Stream& stream) override { stream(streamed); }
  void OnPhotonInstantiate(const Participant& creator) override { Note(Format("made by {}", creator.number)); }
  void OnConnectionEnded() override { Note("disconnected"); }
  void OnLeftRoom() override;
  void OnParticipantLeft(const Participant& other) override { Note(Format("sees {} leave", other.number)); }
  void Note(std::string_view what) const { heard->push_back(Format("object {}", what)); }
};

// A device with a room client, a scene view, and a listener that joins the lobby and writes down its callbacks.
class Phone {
 public:
  Phone(Transport& transport, const std::string& userId);

  // Both make the device current until the end of the statement.
  struct Access {
    Device::Scope scope;
    Client* operator->() const { return &Client::Get(); }
  };
  Access operator->() { return {Device::Scope(device)}; }
  template <class Action>
  auto Do(Action action) {
    const Device::Scope scope(device);
    return action();
  }

  template <auto Method, class... Arguments>
  void RPC(To to, Arguments... arguments) {
    Do([&] { scene->RPC<Method>(to, arguments...); });
  }
  Probe& AddSceneView(int id);
  std::vector<Probe*> Objects();
  Lines Heard();  // since last asked

  std::shared_ptr<sim::Link> link = std::make_shared<sim::Link>();
  Frames frames;
  MemoryHost host;
  Device device{host, {}};
  Ref<Probe> scene;
};

class RoomFixture : public testing::Test {
 protected:
  explicit RoomFixture(const MakeTransport& makeTransport = InMemory);

  Phone& NewPhone(const std::string& userId);
  Phone& InLobby(const std::string& userId, const std::string& version = "1");
  Phone& Hosting(const std::string& userId, const std::string& room = "ABCD", RoomOptions options = {});
  Phone& Joining(const std::string& userId, const std::string& room = "ABCD");
  void Wait(double seconds = 0.3);
  void ForgetHeard();

  double verifySeconds = 0;  // how long the server takes to check a token
  server::RoomServer server;
  std::unique_ptr<Transport> transport;
  std::deque<Phone> phones;
  Lines serverLog;

 public:
  static std::unique_ptr<Transport> InMemory(server::Endpoint& endpoint);

 private:
  double now_ = 0;
  std::vector<std::pair<double, std::function<void()>>> verifying_;  // when each answer is due
};

// Instantiate it once for each transport.
class RoomContract : public RoomFixture, public testing::WithParamInterface<MakeTransport> {
 protected:
  RoomContract() : RoomFixture(GetParam()) {}
};

}  // namespace potluck::rooms
