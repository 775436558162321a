// The desktop game's memory over many matches: the game's code with its own server, in a real window on a virtual
// display and drawn by the window's renderer, played by a cook as the simulator plays. It runs in this process, on game
// time: driven from outside, through the display's pointer, each match would take its whole length on the clock. The
// figure is this process's resident memory, which holds the test's own code too. CI plays three matches;
// `POTLUCK_MATCHES=20` plays twenty (docs/speed.md).
#include <gmock/gmock.h>

#include <malloc.h>

#include <cstdlib>

#include "engine/core/device.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/window.h"
#include "hosts/programs.h"
#include "hosts/sim/player.h"
#include "hosts/sim/sight.h"
#include "scenes/game.h"
#include "server/web/web_server.h"

namespace potluck {
namespace {

constexpr double kMostGrowthMegabytes = 10;  // from the first match to the last
constexpr int kFramesADraw = 6;  // ten pictures a second: the others are stepped only, so that a match takes less time

double ResidentMegabytes() {
  const std::string statm = ReadWholeFile("/proc/self/statm").value_or("");
  const std::vector<std::string> fields = Split(statm, ' ');
  return fields.size() < 2 ? 0 : ParseDouble(fields[1]).value_or(0) * double(getpagesize()) / (1 << 20);
}

// The software renderer's driver and the libraries that only it loads, as `ldd` lists them.
constexpr std::string_view kRendererLibraries[] = {
    "_dri.so",  "libLLVM",    "libz3",      "libglapi",       "libGLX",      "libGLdispatch", "libGL.",
    "libdrm",   "libicu",     "libxml2",    "libedit",        "libelf",      "libsensors",    "libpciaccess",
    "libtinfo", "libxcb-dri", "libxcb-glx", "libxcb-present", "libxshmfence"};

// Where the resident memory is, in megabytes: the allocator's main heap and the other memory of no file (the
// allocator's large blocks and other threads' heaps, the renderer's compiled shaders, stacks, the display's buffers),
// of which the allocator has that much in use; the software renderer's libraries; and the other files mapped.
std::string WhereResidentMemoryIs() {
  double heap = 0, anonymous = 0, renderer = 0, files = 0;
  double* kind = &anonymous;
  for (const std::string& line : Split(ReadWholeFile("/proc/self/smaps").value_or(""), '\n')) {
    if (line.starts_with("Rss:")) {
      *kind += ParseDouble(Split(line.substr(4), 'k').front()).value_or(0) / 1024;
    } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && !HasText(line, ":  ")) {
      const std::string name = Split(line, ' ').back();
      const bool ofRenderer =
          std::ranges::any_of(kRendererLibraries, [&](std::string_view piece) { return HasText(name, piece); });
      kind = name == "[heap]" ? &heap : !name.starts_with('/') ? &anonymous : ofRenderer ? &renderer : &files;
    }
  }
  const struct mallinfo2 allocator = mallinfo2();
  return Format("heap {:.1f}, other memory {:.1f}, allocated {:.1f}; renderer's libraries {:.1f}, other files {:.1f}",
                heap, anonymous, double(allocator.uordblks + allocator.hblkhd) / (1 << 20), renderer, files);
}

double ProcessorSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The desktop game as its main function makes it, with a simulated player's finger on it in place of the mouse.
class DrivenDesktop {
 public:
  DrivenDesktop(const std::string& display, const std::filesystem::path& dataFolder)
      : server_({.port = 0, .dataFolder = dataFolder / "server"}, [](std::string_view) {}) {
    setenv("DISPLAY", display.c_str(), 1);
    window_ = std::make_unique<Window>();
    if (!window_->problem().empty()) return;
    host_ = std::make_unique<DesktopHost>(dataFolder, ServerAddress{.host = "127.0.0.1", .port = server_.port()},
                                          window_->painter(), false);
    device_ = std::make_unique<Device>(*host_, Device::Options{.seed = 1});
    scope_.emplace(*device_);
    scenes::StartGame();
  }
  ~DrivenDesktop() {
    if (device_) device_->Quit();
  }

  std::string problem() const { return window_->problem(); }

  void Frame() {
    if (player_ && !finger_.busy() && !player_->Act(finger_)) player_.reset();
    finger_.Act();
    ++frames_;
    if (frames_ % kFramesADraw == 0) {
      window_->ShowFrame(*device_, kSecondsAFrame);
    } else {
      device_->Step(kSecondsAFrame);
    }
  }
  void Wait(double seconds) {
    for (int frame = 0; frame < seconds * sim::kFramesPerSecond; ++frame) Frame();
  }
  bool WaitFor(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < seconds * sim::kFramesPerSecond; ++frame) {
      if (condition()) return true;
      Frame();
    }
    return false;
  }
  bool Until(std::string_view target, double seconds = 30) {
    return WaitFor([&] { return !sim::FindTarget(target).empty(); }, seconds);
  }
  bool UntilNo(std::string_view target, double seconds = 30) {
    return WaitFor([&] { return sim::FindTarget(target).empty(); }, seconds);
  }
  // As a player taps: once it can be reached, and after a moment's look.
  bool Tap(std::string_view target, double seconds = 30) {
    if (!WaitFor([&] { return PlaceOf(target).has_value(); }, seconds)) return false;
    Wait(0.5);
    const auto place = PlaceOf(target);
    if (!place) return false;
    finger_.Tap(*place);
    while (finger_.busy()) Frame();
    Wait(0.5);
    return true;
  }
  void TapIf(std::string_view target) {
    if (PlaceOf(target)) Tap(target);
  }
  bool Cook(double seconds) {
    player_ = sim::MakeCook(1);
    for (int frame = 0; player_ && frame < seconds * sim::kFramesPerSecond; ++frame) Frame();
    return !player_;
  }

 private:
  static constexpr double kSecondsAFrame = 1.0 / sim::kFramesPerSecond;

  static std::optional<Vec2> PlaceOf(std::string_view target) {
    for (const VisibleObject& match : sim::FindTarget(target)) {
      if (const auto place = sim::PlaceToPress(match)) return place;
    }
    return std::nullopt;
  }

  server::WebServer server_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<DesktopHost> host_;
  std::unique_ptr<Device> device_;
  std::optional<Device::Scope> scope_;
  sim::Finger finger_;
  std::unique_ptr<sim::Player> player_;
  int64_t frames_ = 0;
};

// What a match may leave over the menus: a level gained, an item won, a kitchen opened.
void ClosePopups(DrivenDesktop& game) {
  for (int round = 0; round < 2; ++round) {
    game.Wait(1.5);
    game.TapIf("RankUp/Panel/Safe/Card/OK");
    game.TapIf("ItemObtained/Panel/Safe/Card/Continue");
    game.TapIf("KitchenOpen/Panel/Safe/Card/OK");
  }
}

// From the home page to the home page again, through a level, its score and its rewards.
testing::AssertionResult PlaySoloMatch(DrivenDesktop& game) {
  const auto failed = [](std::string_view where) {
    return testing::AssertionFailure() << where << "\n" << sim::DescribeScreen();
  };
  if (!game.Tap("Home/Panel/Safe/Modes/Solo")) return failed("no Solo button");
  // The room opens on the level played last, or on the choice of one, which a kitchen newly open may cover.
  if (!game.Until("Confirm/Enough/Play", 3)) {
    if (!game.Tap("Levels/Level1")) return failed("no first level");
    ClosePopups(game);
    game.TapIf("Levels/Level1");
  }
  if (!game.Tap("Confirm/Enough/Play")) return failed("no Play");
  if (!game.Until("WarmUp") || !game.Cook(600)) return failed("no match to cook");
  if (!game.Tap("Score/Panel/Safe/Podium/Buttons/Continue", 120)) return failed("no score");
  if (!game.Tap("Rewards/Panel/Safe/Podium/Buttons/OK")) return failed("no rewards");
  game.Wait(1);
  game.TapIf("Bonus/Panel/Safe/Podium/Buttons/OK");
  if (!game.UntilNo("SoloMatch")) return failed("the match stays");
  ClosePopups(game);
  if (!game.Tap("RoomBar/Panel/Safe/Bar/Leave")) return failed("no way out of the room");
  if (!game.Until("Home/Panel/Safe/Modes/Solo")) return failed("not home");
  return testing::AssertionSuccess();
}

TEST(DesktopMemory, StaysBoundedOverMatches) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "The address sanitizer keeps freed memory for a while, so memory is measured without it";
#endif
#endif
  const char* asked = std::getenv("POTLUCK_MATCHES");
  const int matches = asked ? std::max(2, std::atoi(asked)) : 3;
  const VirtualDisplay display;
  ASSERT_FALSE(display.name.empty());
  const ScratchFolder folder;
  DrivenDesktop game(display.name, RegularPlayer(folder.path));
  ASSERT_EQ(game.problem(), "");

  ASSERT_TRUE(game.Until("Home/Panel/Safe/Modes/Solo", 60)) << sim::DescribeScreen();
  // The game's own thread, and the whole process with the server's and the software renderer's threads.
  std::cout << Format("[measured] home reached after {:.2f} s of processor time, {:.2f} s with all threads\n",
                      ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID), ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID));
  game.Wait(3);
  std::vector<double> resident = {ResidentMegabytes()};
  std::cout << Format("[measured] at home: {:.1f} MB ({})\n", resident.back(), WhereResidentMemoryIs());
  for (int match = 1; match <= matches; ++match) {
    ASSERT_TRUE(PlaySoloMatch(game)) << "match " << match;
    resident.push_back(ResidentMegabytes());
    std::cout << Format("[measured] after match {}: {:.1f} MB ({})\n", match, resident.back(), WhereResidentMemoryIs());
  }
  // The first match brings in what every match uses; after it, memory must level off. The whole is not judged here:
  // on a virtual display most of it is the software renderer's (docs/speed.md).
  EXPECT_LT(resident.back() - resident[1], kMostGrowthMegabytes);
}

}  // namespace
}  // namespace potluck
