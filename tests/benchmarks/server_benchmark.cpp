// Load on a real server, over loopback, with the server held to one core.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <barrier>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/random.h"
#include "server/real_server.h"

namespace potluck {
namespace {

namespace wire = rooms::wire;

constexpr int kThreads = 5;
constexpr int kRoomsEach = 100;
constexpr int kSeats = 6;
constexpr double kSeconds = 10;
// A phone reads its socket once a frame; the players here read theirs every quarter of a millisecond, which times a
// round trip to within that. Reading without a pause, on a machine whose other cores were idle, five threads asked
// after their 3,000 sockets millions of times a second, and the server paid for it on its own core: every packet it
// sent met those readers in the kernel, the same work took 0.72 to 0.96 of its core instead of 0.61 to 0.67, and 99 %
// of the calls came back within anything from 3 to 108 ms. A busy machine slowed the readers and hid it.
constexpr double kReadEvery = 0.00025;

constexpr int kPrecedence = -10;  // the nice value of the players' threads, and of the server's where not first

// Where this may, a thread gets precedence over other programs, as a machine of its own would give it.
void GivePrecedence(pid_t thread) { setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kPrecedence); }

// Where the kernel shares the processors out between sessions first and only then between a session's programs (its
// autogroups), a thread's precedence counts only against the others of its own session, and every busy program of
// every other session still takes its turn on the players' cores: on a busy machine a player's thread then ran a third
// of the time and took over 10 ms for one round of its seats hundreds of times a run. So, where it may, the benchmark
// gives its whole session the precedence too while it runs, and then gives back what the session had.
class SessionPrecedence {
 public:
  SessionPrecedence() : before_(Read()) {
    if (before_ && *before_ > kPrecedence && !Write(kPrecedence)) before_.reset();
  }
  ~SessionPrecedence() {
    if (before_) Write(*before_);
  }
  SessionPrecedence(const SessionPrecedence&) = delete;
  SessionPrecedence& operator=(const SessionPrecedence&) = delete;

 private:
  static constexpr char kFile[] = "/proc/self/autogroup";  // "/autogroup-48 nice 0"

  static std::optional<int> Read() {
    const std::optional<std::string> text = ReadWholeFile(kFile);
    if (!text) return std::nullopt;
    const std::vector<std::string> words = Split(Trim(*text), ' ');
    if (words.size() != 3 || words[1] != "nice") return std::nullopt;
    return ParseInt(words[2]);
  }
  static bool Write(int nice) {
    std::ofstream file(kFile);
    file << nice;
    file.flush();
    return file.good() && Read() == nice;
  }

  std::optional<int> before_;
};

// The server gets one core to itself: the players' threads, started after this, keep off it, and where this may, the
// server's threads run before any other program there, since on a busy machine a mere precedence still left them
// waiting for the core a quarter of the time. They never take all of it, so the others there still run.
void HoldToOneCore(const Process& process) {
  const int serverCore = sched_getcpu();
  cpu_set_t cores;
  CPU_ZERO(&cores);
  CPU_SET(serverCore, &cores);
  for (const auto& thread : std::filesystem::directory_iterator(Format("/proc/{}/task", process.id()))) {
    const int id = ParseInt(thread.path().filename().string()).value_or(0);
    sched_setaffinity(id, sizeof cores, &cores);
    const sched_param first{.sched_priority = 1};
    if (sched_setscheduler(id, SCHED_FIFO, &first) != 0) GivePrecedence(id);
  }
  sched_getaffinity(0, sizeof cores, &cores);
  if (CPU_COUNT(&cores) > 1) CPU_CLR(serverCore, &cores);
  sched_setaffinity(0, sizeof cores, &cores);
}

double ProcessFigure(const Process& process, std::string_view file, int field) {
  return *ParseDouble(Split(*ReadWholeFile(Format("/proc/{}/{}", process.id(), file)), ' ').at(field));
}
double ResidentKilobytes(const Process& process) { return ProcessFigure(process, "statm", 1) * getpagesize() / 1024; }
double CpuSeconds(const Process& process) {
  return (ProcessFigure(process, "stat", 13) + ProcessFigure(process, "stat", 14)) / double(sysconf(_SC_CLK_TCK));
}

// A player in a match: ten stream frames of fifteen values and one board call a second. Like the game's client, it
// sends its frames on the room's tenths of a clock that all share, here the steady clock of this process.
struct Seat {
  Seat(WebSockets& sockets, const ServerAddress& server, int room, int number)
      : player(sockets, server, Format("{}-{}", room, number)),
        view{number, 1},
        phase(rooms::StreamPhase(std::to_string(room))) {
    player.Enter(std::to_string(room), number == 1);
    player.Send(wire::Instantiate{view, "Player"});
  }

  void Play(std::vector<double>& roundTrips) {
    if (SteadySeconds() >= nextFrame) {
      nextFrame += rooms::kStreamInterval;
      player.Send(wire::Stream{.frames = {{view, rooms::Values(15, 1234)}}});
    }
    if (SteadySeconds() >= nextCall) {
      nextCall += 1;
      player.Send(wire::Call{{0, 1}, rooms::To::AllViaServer, "RpcSend", {SteadySeconds(), 1, 2, 3}});
    }
    for (const wire::Called& called : player.Take<wire::Called>()) {
      if (called.sender.number == view.creator)
        roundTrips.push_back(SteadySeconds() - std::get<double>(called.call.arguments[0]));
    }
  }

  BarePlayer player;
  rooms::ViewId view;
  double phase;
  double nextFrame = 0, nextCall = 0;
};

// The players stand in for phones, each with a processor of its own, so they get precedence too: on a busy machine, a
// thread that waited for its turn would find its answers late, however soon they came.
std::vector<double> PlayRooms(const ServerAddress& server, int firstRoom, std::barrier<>& allReady) {
  GivePrecedence(gettid());
  WebSockets sockets;
  std::deque<Seat> seats;
  for (int room = firstRoom; room < firstRoom + kRoomsEach; ++room) {
    for (int number = 1; number <= kSeats; ++number) seats.emplace_back(sockets, server, room, number);
    if (room % 5 != 4) continue;
    for (Seat& seat : seats) seat.player.Send(wire::Ping{});  // or their silence would drop them
  }
  allReady.arrive_and_wait();

  RandomSource random(firstRoom);
  const double start = SteadySeconds();
  for (Seat& seat : seats) {
    seat.nextFrame = start + std::fmod(seat.phase - std::fmod(start, rooms::kStreamInterval) + rooms::kStreamInterval,
                                       rooms::kStreamInterval);
    seat.nextCall = start + random.Value();
  }
  std::vector<double> roundTrips;
  for (double pass = start; pass < start + kSeconds; pass = SteadySeconds()) {
    for (Seat& seat : seats) seat.Play(roundTrips);
    std::this_thread::sleep_for(std::chrono::duration<double>(pass + kReadEvery - SteadySeconds()));
  }
  allReady.arrive_and_wait();
  return roundTrips;
}

void FiveHundredRoomsOfSix(benchmark::State& state) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const SessionPrecedence precedence;
  const ScratchFolder folder;
  // Its players stand in for phones of their own, each at an address of its own, but all come from this machine.
  const RealServer server(folder.path, 0,
                          {"--connections-per-address", "100000", "--new-accounts-per-address", "100000"});
  HoldToOneCore(server);
  const double emptyKilobytes = ResidentKilobytes(server);
  std::barrier allReady(kThreads + 1);
  std::vector<std::vector<double>> measured(kThreads);
  for (auto _ : state) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&, i] { measured[i] = PlayRooms(server.address, i * kRoomsEach, allReady); });
    }
    allReady.arrive_and_wait();
    const double cpuBefore = CpuSeconds(server);
    allReady.arrive_and_wait();
    state.counters["core_used"] = (CpuSeconds(server) - cpuBefore) / kSeconds;
    state.counters["KB_a_player"] = (ResidentKilobytes(server) - emptyKilobytes) / (kThreads * kRoomsEach * kSeats);
  }

  std::vector<double> all;
  for (const auto& some : measured) all.insert(all.end(), some.begin(), some.end());
  if (all.empty()) return state.SkipWithError("no call came back");
  std::ranges::sort(all);
  state.counters["calls"] = double(all.size());
  state.counters["median_ms"] = all[all.size() / 2] * 1000;
  state.counters["p99_ms"] = all[all.size() * 99 / 100] * 1000;
}
BENCHMARK(FiveHundredRoomsOfSix)->Iterations(1)->Unit(benchmark::kSecond);

// Each round, a hundred players upload ten keys of 1 KB and wait until that is on disk.
void Saves(benchmark::State& state) {
  const ScratchFolder folder;
  const RealServer server(folder.path, 0, {"--new-accounts-per-address", "1000"});
  HoldToOneCore(server);
  WebSockets sockets;
  std::deque<BareBackendClient> clients;
  for (int i = 0; i < 100; ++i) clients.emplace_back(sockets, server.address, std::to_string(i));

  int round = 0;
  for (auto _ : state) {
    backend::UpdateUserData save{Json::Object()};
    for (int key = 0; key < 10; ++key) save.data.Set(std::to_string(key), std::string(1000, char('a' + round % 26)));
    ++round;
    for (BareBackendClient& client : clients) client.Send(save);
    for (BareBackendClient& client : clients) {
      std::optional<backend::Reply> reply;
      if (!Eventually([&] { return (reply = client.Receive()).has_value(); }) || reply->error)
        return state.SkipWithError("a save failed");
    }
  }
  state.counters["saves"] =
      benchmark::Counter(double(state.iterations() * clients.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(Saves)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace potluck
