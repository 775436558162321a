// What the game costs a phone, on simulated phones that cooks play: the processor time of a frame in a party of six,
// how many times faster than real time one phone plays a solo match, the processor time from starting the game to its
// home page, and the bytes a second that a phone of a party of six receives from the room service. Each reports an
// error, which fails its test, when it is over its bound. The bounds of time are checked on processor time, not on the
// clock on the wall, and only on a machine said to be quiet: elsewhere what else runs there swings them several times
// over, so they are only noted, and the verdict of CI is a function of the tree.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "hosts/native/folders.h"
#include "hosts/sim/script.h"
#include "match/gm.h"
#include "online/rooms/client.h"
#include "server/real_server.h"

namespace potluck {
namespace {

constexpr double kLongestFrame = 0.5e-3;      // seconds of processor time, for one phone, drawing left out
constexpr double kLeastSpeedUp = 50;          // game seconds a second of processor time, for one phone
constexpr double kLongestLoad = 1;            // seconds of processor time
constexpr double kMostBytesASecond = 10'000;  // received by a phone of a party of six
constexpr int kSeats = 6;
constexpr int kFramesAStretch = 3 * sim::kFramesPerSecond;
constexpr int kFramesMeasured = 10 * kFramesAStretch;  // of a match, which lasts far longer

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A bound of time fails the run only where the machine is known to be quiet (POTLUCK_QUIET_MACHINE=1).
void JudgeTime(std::string& problem, bool over, const std::string& text) {
  if (!over) return;
  if (std::getenv("POTLUCK_QUIET_MACHINE"))
    problem = text;
  else
    std::fprintf(stderr, "note: %s on a machine that may be busy\n", text.c_str());
}

std::string Steps(std::string_view name) { return (ProjectFolder() / "tests/journeys/steps" / name).string(); }

// The game on simulated phones, driven by the simulator's commands. A failed command stops the program, since no
// figure would mean anything after it.
struct Phones {
  explicit Phones(sim::Simulation::Options options = {}) : simulation(std::move(options)) {}

  void Play(std::string_view commands) {
    if (const sim::Failure failure = script.RunText(commands, "benchmark")) Stop(*failure);
  }
  [[noreturn]] void Stop(std::string_view problem) {
    std::cerr << script.DescribeSelectedPhone() << problem << "\n";
    std::exit(1);
  }

  // Whether every phone is in that state, each as the current device in turn.
  bool AllIn(GM::GameState state) {
    sim::Phone* const selected = simulation.selected();
    bool all = true;
    for (const auto& phone : simulation.phones()) {
      simulation.Select(*phone);
      all = all && phone->running() && GM::IsState(state);
    }
    simulation.Select(*selected);
    return all;
  }

  void WaitForAll(GM::GameState state, double seconds) {
    if (!simulation.WaitUntil([&] { return AllIn(state); }, seconds)) Stop("the phones did not all reach the match");
  }

  sim::Simulation simulation;
  sim::Script script{simulation, [](std::string_view) {}};
};

// Six phones in a party kitchen, cooking its first level: p0 opened the kitchen and the others typed its code.
Phones& PartyOfSixInPlay() {
  static Phones* const party = [] {
    auto* phones = new Phones;
    phones->Play(
        Format("phone p0 \n include {} \n tap Home/Party \n tap \"Open kitchen\" \n until RoomLobby/Panel 30 \n"
               "until RoomBar/Code/Name",
               Steps("seasoned_player.sim")));
    for (int seat = 1; seat < kSeats; ++seat)
      phones->Play(Format("phone p{} \n include {}", seat, Steps("party_guest.sim")));
    phones->Play(
        Format("wait 2 \n phone p0 \n tap RoomLobby/Panel/Safe/Buttons/Enter \n include {0} \n"
               "tap Level-Sushi/Column/Area/Levels/Level1 \n include {0} \n"
               "tap-if Level-Sushi/Column/Area/Levels/Level1 \n until ChosenLevel/Panel/Safe/Confirm/Enough/Play",
               Steps("close_popups.sim")));
    for (int seat = 1; seat < kSeats; ++seat) {
      phones->Play(
          Format("phone p{} \n until ChosenLevel/Panel/Safe/Confirm/Enough/Ready \n"
                 "tap ChosenLevel/Panel/Safe/Confirm/Enough/Ready",
                 seat));
    }
    phones->Play("phone p0 \n tap ChosenLevel/Panel/Safe/Confirm/Enough/Play \n until MatchLoading/Panel");
    for (int seat = 0; seat < kSeats; ++seat) phones->Play(Format("phone p{} \n cook", seat));
    phones->WaitForAll(GM::GameState::LevelPlaying, 120);
    return phones;
  }();
  return *party;
}

std::vector<int64_t> BytesReceived(Phones& phones) {
  std::vector<int64_t> bytes;
  sim::Phone* const selected = phones.simulation.selected();
  for (const auto& phone : phones.simulation.phones()) {
    phones.simulation.Select(*phone);
    bytes.push_back(rooms::Client::Get().bytesReceived());
  }
  phones.simulation.Select(*selected);
  return bytes;
}

double FrameProcessorSeconds(Phones& phones) {
  double seconds = 0;
  for (const auto& phone : phones.simulation.phones()) seconds += phone->frameProcessorSeconds();
  return seconds;
}

// Each iteration is one frame of all six phones and the server. A phone's frame is judged by the processor time of its
// device's step in the best of ten stretches of three seconds: other programs on a shared machine only ever add to a
// frame's processor time, through the caches and the cores that they share, so the best stretch is the one nearest to
// the frame's own cost. The mean over the whole, and the whole step over six with the server and the cooks' eyes and
// fingers, are reported beside it. The bytes are counted over the same frames, as the room client reads them from its
// socket.
void PartyOfSix(benchmark::State& state) {
  Phones& party = PartyOfSixInPlay();
  const std::vector<int64_t> before = BytesReceived(party);
  const double gameStart = party.simulation.seconds(), start = ProcessorSeconds(),
               framesStart = FrameProcessorSeconds(party);
  std::vector<double> stretches;
  double stretchStart = framesStart;
  int frame = 0;
  for (auto _ : state) {
    party.simulation.Step();
    if (++frame % kFramesAStretch != 0) continue;
    const double now = FrameProcessorSeconds(party);
    stretches.push_back((now - std::exchange(stretchStart, now)) / (kSeats * kFramesAStretch));
  }
  const double phoneFrames = kSeats * static_cast<double>(state.iterations());
  const double meanFrame = (FrameProcessorSeconds(party) - framesStart) / phoneFrames;
  const double withTheRest = (ProcessorSeconds() - start) / phoneFrames;
  const double gameSeconds = party.simulation.seconds() - gameStart;
  const double bestFrame = stretches.empty() ? meanFrame : std::ranges::min(stretches);

  const std::vector<int64_t> after = BytesReceived(party);
  double most = 0;
  for (size_t phone = 0; phone < after.size(); ++phone) {
    most = std::max(most, static_cast<double>(after[phone] - before[phone]) / gameSeconds);
  }
  state.counters["phone_frame_ms"] = bestFrame * 1e3;
  state.counters["mean_phone_frame_ms"] = meanFrame * 1e3;
  state.counters["with_server_and_cooks_ms"] = withTheRest * 1e3;
  state.counters["most_bytes_received_a_second"] = most;
  static std::string problem;  // the library keeps the text that it is given
  if (!party.AllIn(GM::GameState::LevelPlaying)) problem = "the match ended before it was measured";
  JudgeTime(problem, bestFrame > kLongestFrame, Format("a phone's frame took {:.3f} ms, over 0.5 ms", bestFrame * 1e3));
  if (most > kMostBytesASecond) problem = Format("a phone received {:.0f} bytes a second, over 10 KB", most);
  if (!problem.empty()) state.SkipWithError(problem.c_str());
}
BENCHMARK(PartyOfSix)->Iterations(kFramesMeasured)->Unit(benchmark::kMillisecond);

// A whole solo match played by a cook, from the warm-up to the score board. Only the match is timed.
void SoloMatch(benchmark::State& state) {
  double gameSeconds = 0, processorSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Phones solo;
    solo.Play(
        Format("phone p0 \n include {} \n tap Home/Solo \n until LevelSelect/Panel/Safe/Body/SelectTheme \n wait 2 \n"
               "tap Levels/Level1 \n until Confirm/Enough/Play \n wait 1 \n tap Confirm/Enough/Play \n"
               "until WarmUp 30 \n wait 1",
               Steps("veteran.sim")));
    state.ResumeTiming();
    const double gameStart = solo.simulation.seconds(), start = ProcessorSeconds();
    solo.Play("cook \n until Score/Panel/Safe/Podium/Buttons/Continue 300");
    gameSeconds += solo.simulation.seconds() - gameStart;
    processorSeconds += ProcessorSeconds() - start;
  }
  const double speedUp = gameSeconds / processorSeconds;
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = speedUp;
  static std::string problem;
  JudgeTime(problem, speedUp < kLeastSpeedUp, Format("a phone ran {:.0f} times as fast as real time, not 50", speedUp));
  if (!problem.empty()) state.SkipWithError(problem.c_str());
}
BENCHMARK(SoloMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to the home page of a player who has played before, drawn once: the assets, the tables, the fonts, the
// sign-in, the pages and their pictures, on a phone whose files and server are on disk from an earlier run.
void Loading(benchmark::State& state) {
  const ScratchFolder folder;
  {
    Phones earlier({.dataFolder = folder.path});
    earlier.Play(Format("include {} \n quit", Steps("regular_at_home.sim")));  // Ann's
  }
  double longest = 0;
  for (auto _ : state) {
    const double start = ProcessorSeconds();
    Phones phones({.dataFolder = folder.path});
    phones.Play("phone ann \n until Home/Panel 30 \n until-no StartUp 30");
    phones.simulation.selected()->device().Draw();  // every picture and text of the page, as a window shows it
    longest = std::max(longest, ProcessorSeconds() - start);
  }
  state.counters["longest_s"] = longest;
  static std::string problem;
  JudgeTime(problem, longest > kLongestLoad, Format("loading took {:.2f} s, over 1 s", longest));
  if (!problem.empty()) state.SkipWithError(problem.c_str());
}
BENCHMARK(Loading)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace potluck
