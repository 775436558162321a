// The programs as one meets them from a shell, and the game in a real window on a virtual display.
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "hosts/programs.h"

namespace potluck {
namespace {

using testing::HasSubstr;

TEST(Programs, AMistakeGetsOneLineAndAFailingStatus) {
  const ScratchFolder folder;
  DiskStorage(folder.path).Write("bad.sim", "# a comment\nsing\n");
  std::filesystem::copy_file(Program("potluck-sim"), folder.path / "potluck-sim");  // far from the game's assets
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{Program("potluck"), "--colour", "red"}, "potluck: The following arguments were not expected"},
      {{Program("potluck"), "--server", "example.com"}, "potluck: --server wants an address"},
      {{Program("potluck-server"), "--port", "70000"}, "potluck-server: --port: Value 70000 not in range"},
      {{Program("potluck-server"), "--region", "mars"}, "potluck-server: --region"},
      {{Program("potluck-sim"), "--seed", "many"}, "potluck-sim: Could not convert: --seed = many"},
      {{Program("potluck-sim"), folder.path / "bad.sim"}, "bad.sim:2: sing: there is no command"},
      {{Program("potluck-sim"), folder.path / "absent.sim"}, "cannot read"},
      {{folder.path / "potluck-sim", folder.path / "bad.sim"}, "potluck-sim: there are no game assets in"},
      {{Program("potluck-import"), "--colour"}, "potluck-import: The following argument was not expected"},
      {{Program("potluck-import"), "Nope"}, "There is no operation \"Nope\""},
  };
  for (const auto& [command, problem] : cases) {
    const auto [status, output] = RunToEnd(command);
    EXPECT_NE(status, 0) << command.back();
    EXPECT_THAT(output, HasSubstr(problem));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  }
}

// Without a display, the game serves its browser build until it is stopped; joined to another server, it gives up.
TEST(Programs, TheGameWithoutADisplaySaysWhatItDoes) {
  const ScratchFolder folder;
  const std::vector<std::string> noDisplay = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
  const auto withoutDisplay = [&](std::vector<std::string> words) {
    words.insert(words.begin(), noDisplay.begin(), noDisplay.end());
    return words;
  };

  const auto [status, output] =
      RunToEnd(withoutDisplay({Program("potluck"), "--data", folder.path, "--server", "ws://127.0.0.1:9"}));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(output, "potluck: there is no display to open a window on\n");

  Process serving(withoutDisplay({Program("potluck"), "--data", folder.path, "--port", "0"}));
  EXPECT_TRUE(Eventually([&] { return HasText(serving.output(), "There is no display here, so the game is served"); }));
  EXPECT_EQ(serving.Stop(SIGTERM), 0);
}

// The window of a 720 x 1280 display is 648 x 1152 at (36, 64), the design's 1080 x 1920 at 0.6.
struct Place {
  int x, y;
};
constexpr Place kPartyButton{150, 880};
constexpr Place kMarketButton{125, 1150};

bool IsGreen(const Bitmap& screen, Place place) {
  if (screen.width <= place.x || screen.height <= place.y) return false;
  const Rgba pixel = screen.At(place.x, place.y);
  return pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40;
}

// A port that was free a moment ago.
int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  const bool bound = probe >= 0 && bind(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                     getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  if (probe >= 0) close(probe);
  EXPECT_TRUE(bound) << "no loopback port to be had";
  return ntohs(address.sin_port);
}

// The home page's picture is kept in the build folder, to be looked at.
TEST(Programs, TheGamePlaysInAWindowWithoutSoundAndQuitsWhenAsked) {
  const VirtualDisplay display;
  ASSERT_FALSE(display.name.empty());
  const ScratchFolder folder, otherFolder;
  const std::string port = std::to_string(FreePort());
  // The window system's libraries keep a few allocations to the end, which the leak checker would count as ours.
  const auto start = [&](const std::filesystem::path& data) {
    return std::make_unique<Process>(std::vector<std::string>{"env", "DISPLAY=" + display.name, "SDL_AUDIODRIVER=none",
                                                              "ASAN_OPTIONS=detect_leaks=0", Program("potluck"),
                                                              "--data", data, "--port", port, "--verbose"});
  };
  const auto xdotool = [&](std::vector<std::string> words) {
    words.insert(words.begin(), {"env", "DISPLAY=" + display.name, "xdotool"});
    return RunToEnd(words).status == 0;
  };
  const auto homeShown = [&] { return IsGreen(display.Screen(), kPartyButton); };

  const auto game = start(RegularPlayer(folder.path));
  const bool reachedHome = Eventually(homeShown, 60);
  EXPECT_TRUE(SavePicture(display.Screen(), BuildFolder().parent_path() / "window.png"));
  ASSERT_TRUE(reachedHome) << game->output();
  xdotool({"mousemove", std::to_string(kMarketButton.x), std::to_string(kMarketButton.y), "click", "1"});
  EXPECT_TRUE(Eventually([&] { return !homeShown(); }, 10));
  xdotool({"key", "Escape"});
  EXPECT_TRUE(Eventually(homeShown, 10));

  // A second copy on this machine signs in on the first one's server.
  const auto signIns = [&] {
    return Split(game->output(), '\n') | std::views::filter([](const std::string& line) {
             return HasText(line, "backend: ") && HasText(line, " signed in");
           });
  };
  EXPECT_EQ(std::ranges::distance(signIns()), 1);
  const auto second = start(otherFolder.path);
  EXPECT_TRUE(Eventually([&] { return std::ranges::distance(signIns()) == 2; }, 60));
  EXPECT_EQ(second->Stop(SIGTERM), 0);

  EXPECT_EQ(game->Stop(SIGTERM), 0);
  EXPECT_THAT(game->output(), HasSubstr("There is no sound device, so the game is silent"));
}

}  // namespace
}  // namespace potluck
