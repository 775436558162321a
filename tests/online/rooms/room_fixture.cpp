/*
 * Runs a room server and its phones against one clock that moves only inside Wait. Each tick there
 * delivers packets, answers the token checks that are due, ticks the server and then lets the
 * phones draw. Recorder and Probe write what happens into a list kept per device, which Heard
 * hands over and empties, so a test compares only what came since it last asked. InLobby, Hosting
 * and Joining build on one another and wait after each request, because a later step needs the
 * earlier one answered.
 */
#include "online/rooms/room_fixture.h"

namespace potluck::rooms {
namespace {

constexpr double kFrame = 1.0 / 50;

class Recorder : public Listener {
  void Awake() override { Client::Get().AddListener(*this); }
  void OnConnectedToMaster() override {
    Note("on master");
    Client::Get().JoinLobby();
  }
  void OnConnectFailed(ConnectStatus status) override { Note(Format("connect failed {}", status)); }
  void OnConnectionEnded() override { Note("disconnected"); }
  void OnCreatedRoom() override { Note("created"); }
  void OnCreateFailed(Failure code, const std::string&) override { Note(Format("create failed {}", code)); }
  void OnJoinedRoom() override { Note("joined"); }
  void OnJoinFailed(Failure code, const std::string&) override { Note(Format("join failed {}", code)); }
  void OnLeftRoom() override { Note("left"); }
  void OnParticipantJoined(const Participant& other) override { Note(Format("{} came", other.number)); }
  void OnMasterClientSwitched(const Participant& master) override { Note(Format("master {}", master.number)); }
  void OnParticipantLeft(const Participant& other) override { Note(Format("{} went", other.number)); }

  static void Note(std::string line) { Probe::heard->push_back(std::move(line)); }
};

class MemoryTransport : public Transport {
 public:
  explicit MemoryTransport(server::Endpoint& endpoint) : endpoint_(endpoint) {}
  std::unique_ptr<Socket> Connect(std::shared_ptr<const sim::Link> link) override {
    return network_.Connect(&endpoint_, std::move(link));
  }
  void Deliver(double now) override { network_.Advance(now); }

 private:
  server::Endpoint& endpoint_;
  sim::MemoryNetwork network_;
};

std::string TokenOf(const std::string& userId) { return "token-of-" + userId; }

}  // namespace

// With every at 0.05 and ticks of 0.02, the third tick draws one frame of 0.06 seconds; with both
// limits 0, each tick draws.
void Frames::Tick(Device& device, double seconds) {
  unframed_ += seconds;
  constexpr double kSlack = 1e-9;  // sums of ticks fall a hair short
  if (unframed_ + kSlack < std::max(every, still)) return;
  // Holds back one frame only: with still 8 and every 4, the first comes after 8 seconds and the
  // next 4 later.
  still = 0;
  device.Step(std::exchange(unframed_, 0));
}

void Probe::Awake() {
  if (sceneId != 0) BindSceneView(sceneId);
  Accept<&Probe::Say, &Probe::Set, &Probe::Relay, &Probe::Take>();
}

void Probe::Say(const std::string& text) {
  heard->push_back(text);
  lastSender = sender();
}

void Probe::Take(bool a, int b, float c, double d, std::optional<std::string> e, const std::vector<bool>& f,
                 Failure g) {
  lastArguments = {a, b, c, d, ToValue(e), f, ToValue(g)};
}

void Probe::OnLeftRoom() {
  Note("left");
  // The room is already gone here; the drop test expects nothing after "object left" but the
  // destruction, so this call must not be heard even locally.
  RPC<&Probe::Say>(To::All, "parting words");
}

Phone::Phone(Transport& transport, const std::string& userId) {
  // The socket shares the phone's link, so a test can slow or cut a connection that is already
  // open. The lambda keeps this, so a Phone must stay where it was built.
  host.connect = [&transport, this](std::string_view) { return transport.Connect(link); };
  const Device::Scope scope(device);
  Client::Get().SetCredentials({"app", userId, TokenOf(userId)});
  DefineTemplate("Probe", [](Object& root) { root.AddComponent<Probe>(); });
  BuildObject("Recorder", nullptr, [](Object& root) { root.AddComponent<Recorder>(); });
  scene = AddSceneView(1);
}

Probe& Phone::AddSceneView(int id) {
  const Device::Scope scope(device);
  return *BuildObject("Scene", nullptr, [id](Object& root) {
            // The id is set inside the build function because Awake reads it to bind the view.
            root.AddComponent<Probe>().sceneId = id;
          }).GetComponent<Probe>();
}

std::vector<Probe*> Phone::Objects() {
  std::vector<Probe*> objects = Do([] { return FindComponents<Probe>(); });
  // Scene views have a nonzero id, so what remains are the probes made from the template.
  std::erase_if(objects, [](const Probe* probe) { return probe->sceneId != 0; });
  return objects;
}

Lines Phone::Heard() {
  return Do([] { return std::exchange(*Probe::heard, {}); });
}

std::unique_ptr<Transport> RoomFixture::InMemory(server::Endpoint& endpoint) {
  return std::make_unique<MemoryTransport>(endpoint);
}

// Server, transport and phones are declared in that order because each is built with a reference
// to the one before.
RoomFixture::RoomFixture(const MakeTransport& makeTransport)
    : server(
          {},
          [this](const std::string&, const std::string& userId, const std::string& token,
                 const std::function<void(bool)>& done) {
            // The verdict is reached when the token arrives; verifySeconds delays only the answer,
            // and at 0 it is given within this call.
            const bool valid = token == TokenOf(userId);
            if (verifySeconds <= 0) return done(valid);
            verifying_.emplace_back(now_ + verifySeconds, [done, valid] { done(valid); });
          },
          [this](std::string_view line) { serverLog.emplace_back(line); }),
      transport(makeTransport(server)) {}

// A deque keeps earlier Phone references valid as more are added, and tests hold on to them.
Phone& RoomFixture::NewPhone(const std::string& userId) { return phones.emplace_back(*transport, userId); }

Phone& RoomFixture::InLobby(const std::string& userId, const std::string& version) {
  Phone& phone = NewPhone(userId);
  phone->ConnectBest(version);
  Wait();
  // Drops the lines from connecting, so that a test starts with an empty list.
  phone.Heard();
  return phone;
}

Phone& RoomFixture::Hosting(const std::string& userId, const std::string& room, RoomOptions options) {
  Phone& phone = InLobby(userId);
  phone->Create(room, std::move(options));
  Wait();
  return phone;
}

Phone& RoomFixture::Joining(const std::string& userId, const std::string& room) {
  Phone& phone = InLobby(userId);
  phone->Join(room);
  Wait();
  return phone;
}

void RoomFixture::Wait(double seconds) {
  // Time moves in whole ticks: Wait(0.01) still advances the clock by 0.02.
  for (const double end = now_ + seconds; now_ < end;) {
    now_ += kFrame;
    transport->Deliver(now_);
    for (auto due = verifying_.begin(); due != verifying_.end();) {
      if (due->first > now_) {
        ++due;
        continue;
      }
      // Moved out first, since erase destroys the entry; erase also returns the next one, so this
      // path needs no increment.
      const std::function<void()> answer = std::move(due->second);
      due = verifying_.erase(due);
      answer();
    }
    server.Tick(now_);
    for (Phone& phone : phones) phone.frames.Tick(phone.device, kFrame);
  }
}

void RoomFixture::ForgetHeard() {
  for (Phone& phone : phones) phone.Heard();
}

}  // namespace potluck::rooms
