// The programs as one meets them from a shell, and the game in a real window on a virtual display.
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <thread>

#include "hosts/native/lan.h"
#include "hosts/programs.h"
#include "server/backend/database.h"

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
      // A folder that cannot be made, as /var/lib/potluck is for a user, is no database that cannot be opened.
      {{Program("potluck-server"), "--port", "0", "--data", folder.path / "bad.sim/data"},
       "/bad.sim/data: the folder cannot be made (Not a directory): make it, or give another with --data"},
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

// ./play --help tells the game's options before there is anything built: here, a copy with no project beside it.
TEST(Programs, PlayTellsTheGamesOptionsWithoutBuildingIt) {
  const ScratchFolder folder;
  std::filesystem::copy_file(ProjectFolder() / "play", folder.path / "play");
  for (const char* data : {"XDG_DATA_HOME=", "XDG_DATA_HOME=/a/folder/long/enough/to/be/set/out/under/its/name"}) {
    const auto [status, told] = RunToEnd({"env", data, "bash", folder.path / "play", "--help"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(told, RunToEnd({"env", data, Program("potluck"), "--help"}).output);
  }
}

std::vector<std::string> WithoutDisplay(std::vector<std::string> words) {
  words.insert(words.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
  return words;
}

// The game where there is no display: it serves browsers on the port that it prints, until it is stopped.
struct ServingGame {
  explicit ServingGame(std::vector<std::string> options) : process(WithoutDisplay(std::move(options))) {
    served = Eventually([&] { return HasText(process.output(), "so the game is served to browsers"); });
    port = ParseInt(Split(Split(process.output(), ':').back(), '/').front()).value_or(0);
  }

  Process process;
  bool served = false;
  int port = 0;
};

// Without a display, the game serves its browser build until it is stopped; joined to another server, it gives up.
TEST(Programs, TheGameWithoutADisplaySaysWhatItDoes) {
  const ScratchFolder folder;
  const auto [status, output] =
      RunToEnd(WithoutDisplay({Program("potluck"), "--data", folder.path, "--server", "ws://127.0.0.1:9"}));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(output, "potluck: there is no display to open a window on\n");

  Process serving(WithoutDisplay({Program("potluck"), "--data", folder.path, "--port", "0"}));
  EXPECT_TRUE(Eventually([&] { return HasText(serving.output(), "There is no display here, so the game is served"); }));
  EXPECT_EQ(serving.Stop(SIGTERM), 0);

  // The address it names is the one it listens on.
  ServingGame elsewhere({Program("potluck"), "--data", folder.path, "--host", "127.0.0.2", "--port", "0"});
  EXPECT_THAT(elsewhere.process.output(), HasSubstr(Format("open http://127.0.0.2:{}/", elsewhere.port)));
}

// A second copy on a folder in use would write over the first one's files; one that was killed keeps nobody out.
TEST(Programs, OneCopyOfTheGameOrServerToAFolder) {
  const ScratchFolder folder;
  ServingGame first({Program("potluck"), "--data", folder.path, "--port", "0"});
  ASSERT_TRUE(first.served) << first.process.output();

  // Each would serve on a port of its own, to the end, if it did not stop.
  Process second(WithoutDisplay({Program("potluck"), "--data", folder.path, "--port", "0"}));
  const bool refused = Eventually([&] { return HasText(second.output(), "another copy"); }, 10);
  EXPECT_EQ(second.Stop(refused ? 0 : SIGTERM), 1);
  EXPECT_EQ(second.output(),
            Format("potluck: another copy of the game is using {}: give this one a folder of its own with "
                   "--data\n",
                   folder.path.string()));

  // The game's own server holds its folder too, against a server program started on it.
  Process server({Program("potluck-server"), "--port", "0", "--data", folder.path / "server"});
  const bool serverRefused = Eventually([&] { return HasText(server.output(), "in use by another server"); }, 10);
  EXPECT_EQ(server.Stop(serverRefused ? 0 : SIGTERM), 1);
  EXPECT_THAT(server.output(), HasSubstr("is in use by another server: give this one a folder of its own with --data"));

  EXPECT_EQ(first.process.Stop(SIGKILL), -1);
  ServingGame again({Program("potluck"), "--data", folder.path, "--port", "0"});
  EXPECT_TRUE(again.served) << again.process.output();
}

// With --lan, a port that another copy holds is of use only if that copy serves this network too.
TEST(Programs, OnAPortInUseTheLanGameSaysWhetherPhonesCanJoin) {
  if (!LanAddress()) GTEST_SKIP() << "This machine is on no network.";
  const ScratchFolder folder;
  const std::string url = Format("http://{}:", *LanAddress());
  for (const bool otherServesLan : {false, true}) {
    std::vector<std::string> options = {Program("potluck"), "--data", folder.path / "first", "--port", "0"};
    if (otherServesLan) options.push_back("--lan");
    ServingGame first(options);
    ASSERT_TRUE(first.served) << first.process.output();
    const std::string port = std::to_string(first.port);
    const auto [status, output] =
        RunToEnd(WithoutDisplay({Program("potluck"), "--data", folder.path / "second", "--port", port, "--lan"}));
    EXPECT_EQ(status, 1);
    if (otherServesLan) {
      // The address is served, by the other copy, and only while it runs.
      EXPECT_THAT(output, HasSubstr(Format("Another copy of the game holds port {} and serves this network's phones, "
                                           "for as long as it runs; this one joins it.",
                                           port)));
      EXPECT_THAT(output, HasSubstr("Phones on this network can play at " + url + port + "/"));
      EXPECT_THAT(output, HasSubstr("there is no display to open a window on"));
    } else {
      EXPECT_EQ(output, Format("potluck: port {} is taken by a server that phones on this network cannot reach, such "
                               "as a copy of the game started without --lan: stop that one, or give this one another "
                               "port with --port\n",
                               port));
    }
  }
}

// Phones would get a bare "Not found" from a server without the browser build: it says so as it starts.
TEST(Programs, TheServerSaysThatItHasNoBrowserBuild) {
  const ScratchFolder folder;
  Process server({Program("potluck-server"), "--port", "0", "--data", folder.path, "--web", folder.path / "absent"});
  const std::string told = Format(
      "there is no browser build in {}, so phones cannot play: ./play builds it, and --web "
      "names its folder\n",
      (folder.path / "absent").string());
  EXPECT_TRUE(Eventually([&] { return HasText(server.output(), told); }, 30)) << server.output();
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

// A port that another program holds, or a server that is not there, is told as such, never as a network that is down.
TEST(Programs, AServerThatCannotBeReachedNamesItself) {
  const ScratchFolder folder;
  const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);  // listens, and never answers
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_TRUE(bind(holder, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(holder, 8) == 0 &&
              getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length) == 0);
  const int port = ntohs(address.sin_port);
  for (const bool lan : {false, true}) {
    std::vector<std::string> command = {Program("potluck"), "--data", folder.path, "--port", std::to_string(port)};
    if (lan) command.push_back("--lan");
    const auto [status, output] = RunToEnd(command);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(output, Format("potluck: port {} is held by another program, not the game's server: stop it, or give "
                             "the game another port with --port\n",
                             port));
  }
  close(holder);

  const VirtualDisplay display;
  ASSERT_FALSE(display.name.empty());
  Process game({"env", "DISPLAY=" + display.name, "SDL_AUDIODRIVER=none", "ASAN_OPTIONS=detect_leaks=0",
                Program("potluck"), "--data", folder.path, "--server", "ws://127.0.0.1:1"});
  const std::string told = "potluck: cannot reach the game's server at 127.0.0.1:1: Connection refused\n";
  EXPECT_TRUE(Eventually([&] { return HasText(game.output(), told); }, 60)) << game.output();
  EXPECT_EQ(game.Stop(SIGTERM), 0);
  EXPECT_EQ(std::ranges::count(Split(game.output(), '\n'), told.substr(0, told.size() - 1)), 1) << game.output();
}

// A server whose database is damaged is reached, and it says that it cannot store: the phone tells its player that,
// not that the internet is gone.
TEST(Programs, APhoneHearsThatTheServerCannotStoreAsSuch) {
  const ScratchFolder folder;
  RegularPlayer(folder.path);
  const std::filesystem::path database = folder.path / "server/backend.sqlite";
  ASSERT_FALSE(std::filesystem::exists(database.string() + "-wal")) << "the server did not close its database";
  std::vector<int64_t> pages;  // of the logins, which every start reads
  int64_t pageBytes = 0;
  {
    server::Database opened(database);
    pageBytes = opened.Int("PRAGMA page_size").value_or(0);
    for (auto rows = opened.Query("SELECT rootpage FROM sqlite_schema WHERE tbl_name = 'credentials'"); rows.Next();)
      pages.push_back(rows.Int(0));
  }
  ASSERT_FALSE(pages.empty());
  std::fstream file(database, std::ios::binary | std::ios::in | std::ios::out);
  for (const int64_t page : pages) {
    file.seekp((page - 1) * pageBytes);
    file << std::string(pageBytes, 'x');
  }
  file.close();

  DiskStorage(folder.path)
      .Write("again.sim",
             "phone ann\nwait 20\nexpect \"The game's server is working, but it cannot keep your progress "
             "just now. Try again later.\"\nexpect-no \"No Internet Connection\"\n"
             "expect-no \"No connection\"\n");
  const auto [status, output] = RunToEnd({Program("potluck-sim"), "--data", folder.path, folder.path / "again.sim"});
  EXPECT_EQ(status, 0) << output;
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

// SDL's own software renderer, which a machine without a graphics driver may be given, draws the home page too: a
// picture across the whole window, such as the page's backdrop, is drawn in parts that it fills correctly.
TEST(Programs, TheGameDrawsOnTheSoftwareRenderer) {
  const VirtualDisplay display;
  ASSERT_FALSE(display.name.empty());
  const ScratchFolder folder;
  Process game({"env", "DISPLAY=" + display.name, "SDL_AUDIODRIVER=none", "SDL_RENDER_DRIVER=software",
                "ASAN_OPTIONS=detect_leaks=0", Program("potluck"), "--data", RegularPlayer(folder.path), "--port",
                std::to_string(FreePort())});
  EXPECT_TRUE(Eventually([&] { return IsGreen(display.Screen(), kPartyButton); }, 60)) << game.output();
  EXPECT_EQ(game.Stop(SIGTERM), 0) << game.output();
}

// The processor seconds that a process has had, all its threads together.
double ProcessorSecondsOf(pid_t process) {
  const std::string stat = ReadWholeFile(Format("/proc/{}/stat", process)).value_or("");
  const size_t end = stat.rfind(") ");
  const std::vector<std::string> fields = Split(end == stat.npos ? "" : stat.substr(end + 2), ' ');
  if (fields.size() < 13) return 0;
  return (ParseDouble(fields[11]).value_or(0) + ParseDouble(fields[12]).value_or(0)) / double(sysconf(_SC_CLK_TCK));
}

// A window left alone at home, where only the page's ornaments move, takes under a tenth of a core with either
// renderer: what the drawing and the renderer's threads take on a virtual display, where there is no graphics card.
// A busy machine, or the sanitizers, stretch what each frame takes, so there the bound is what a window that never
// rests costs (a whole core and more), not the tenth: that is judged on a quiet machine (POTLUCK_QUIET_MACHINE=1).
TEST(Programs, TheWindowLeftAloneAtHomeIdles) {
  const double kMostOfACore = std::getenv("POTLUCK_QUIET_MACHINE") ? 0.1 : 0.4;
  constexpr double kMeasuredSeconds = 10;
  constexpr int kRestingSeconds = 6;  // untouched, for the game to rest
  for (const std::string renderer : {"", "software"}) {
    const VirtualDisplay display;
    ASSERT_FALSE(display.name.empty());
    const ScratchFolder folder;
    std::vector<std::string> command = {"env",
                                        "-u",
                                        "SDL_RENDER_DRIVER",
                                        "DISPLAY=" + display.name,
                                        "SDL_AUDIODRIVER=none",
                                        "ASAN_OPTIONS=detect_leaks=0"};
    if (!renderer.empty()) command.push_back("SDL_RENDER_DRIVER=" + renderer);
    command.insert(command.end(),
                   {Program("potluck"), "--data", RegularPlayer(folder.path), "--port", std::to_string(FreePort())});
    Process game(command);
    ASSERT_TRUE(Eventually([&] { return IsGreen(display.Screen(), kPartyButton); }, 60)) << game.output();
    std::this_thread::sleep_for(std::chrono::seconds(kRestingSeconds));
    const double startedAt = SteadySeconds(), before = ProcessorSecondsOf(game.id());
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasuredSeconds));
    const double share = (ProcessorSecondsOf(game.id()) - before) / (SteadySeconds() - startedAt);
    std::cout << Format("[measured] at home, left alone, {} renderer: {:.1f} % of a core\n",
                        renderer.empty() ? "the default" : renderer, share * 100);
    EXPECT_LT(share, kMostOfACore) << (renderer.empty() ? "the default" : renderer) << " renderer";
    EXPECT_EQ(game.Stop(SIGTERM), 0) << game.output();
  }
}

}  // namespace
}  // namespace potluck
