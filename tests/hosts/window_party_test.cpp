// Two copies of the game play a party match through the real server, each in a real window on a virtual display of
// its own, so that each has a pointer of its own. They are driven as people: the test names what to touch, the game's
// driver (`potluck --drive`) says where, and each touch reaches the window through the display, as a mouse's would.
#include <fcntl.h>
#include <poll.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "hosts/programs.h"

namespace potluck {
namespace {

// A program whose standard input and output are pipes from and to the test, and whose errors go to a file.
class PipedProcess {
 public:
  PipedProcess(std::vector<std::string> command, const std::filesystem::path& errors) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    const int log = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    id_ = fork();
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      _exit(execvp(words[0], words.data()));
    }
    close(in[0]);
    close(out[1]);
    close(log);
    input_ = in[1];
    output_ = out[0];
  }
  PipedProcess(const PipedProcess&) = delete;
  ~PipedProcess() {
    Stop(SIGKILL);
    close(input_);
    close(output_);
  }

  bool closed() const { return closed_; }  // its output has ended

  bool Write(std::string_view line) {
    const std::string whole = std::string(line) + "\n";
    return write(input_, whole.data(), whole.size()) == ssize_t(whole.size());
  }

  // The next line that it prints; none once it has ended, or after that many seconds.
  std::optional<std::string> ReadLine(double seconds) {
    for (const double deadline = SteadySeconds() + seconds;;) {
      if (const size_t end = unread_.find('\n'); end != unread_.npos) {
        std::string line = unread_.substr(0, end);
        unread_.erase(0, end + 1);
        return line;
      }
      pollfd waiting{output_, POLLIN, 0};
      const double left = deadline - SteadySeconds();
      if (left <= 0 || poll(&waiting, 1, int(left * 1000) + 1) <= 0) return std::nullopt;
      char buffer[4096];
      const ssize_t got = read(output_, buffer, sizeof buffer);
      closed_ = got <= 0;
      if (closed_) return std::nullopt;
      unread_.append(buffer, size_t(got));
    }
  }

  // The exit status, or -1 when a signal ended it.
  int Stop(int signal) { return StopChild(id_, signal); }

 private:
  pid_t id_ = 0;
  int input_ = -1, output_ = -1;
  std::string unread_;
  bool closed_ = false;
};

// One player's copy of the game in its window, on its display, joined to the server. What the driver answers comes in
// order: a query's answer at once, an action's "done" or "failed: WHY" when it ends.
class DrivenWindow {
 public:
  DrivenWindow(std::string name, const std::filesystem::path& data, const ServerAddress& server)
      : name(std::move(name)),
        log_(data / "window.log"),
        // The window system's libraries keep a few allocations to the end, which the leak checker would count as ours.
        game_({"env", "DISPLAY=" + display_.name, "SDL_AUDIODRIVER=none", "ASAN_OPTIONS=detect_leaks=0",
               Program("potluck"), "--data", data, "--server", Format("ws://127.0.0.1:{}", server.port), "--drive",
               "--verbose"},
              log_),
        pointer_({"env", "DISPLAY=" + display_.name, "xdotool", "-"}, log_) {
    reader_ = std::thread([this] { Forward(); });
  }
  ~DrivenWindow() {
    game_.Stop(SIGKILL);
    reader_.join();
  }

  // Queries, answered in the order asked; an answer that comes after its asker gave up is dropped.
  std::string Ask(std::string_view query) {
    std::unique_lock lock(mutex_);
    const uint64_t mine = ++asked_;
    toEnd_.push_back(query == "see");
    game_.Write(query);
    arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return answered_ >= mine || gone_; });
    return answered_ >= mine ? answer_ : "(no answer)";
  }
  bool Sees(std::string_view target) { return Ask(Format("sees {}", target)) == "yes"; }
  bool Until(std::string_view target, double seconds = 30) {
    return Eventually([&] { return Sees(target) || !running(); }, seconds) && running();
  }
  std::string TextOf(std::string_view target) {
    const std::string answer = Ask(Format("text {}", target));
    return answer.size() >= 2 && answer.front() == '"' ? answer.substr(1, answer.size() - 2) : "";
  }
  std::string Screen() { return Ask("see"); }

  // Actions. Each gives "done" or why it failed.
  void Start(std::string_view action) {
    const std::lock_guard lock(mutex_);
    ended_.reset();
    game_.Write(action);
  }
  std::optional<std::string> Ended() {
    const std::lock_guard lock(mutex_);
    return ended_;
  }
  std::string Await(double seconds) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return ended_.has_value(); });
    return ended_.value_or(Format("failed: no end after {} s", seconds));
  }
  // As a person: waits for the target, touches it, and lets the window take the touch.
  std::string Tap(std::string_view target, double seconds = 30) {
    if (!Until(target, seconds)) return Format("{} did not come", target);
    Start(Format("tap {}", target));
    const std::string end = Await(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return end == "done" ? "" : end;
  }
  void TapIf(std::string_view target) {
    if (Sees(target)) Tap(target);
  }
  // On the keyboard, into the field under the pointer, which has the window's focus.
  bool Type(std::string_view text) {
    const bool typed = pointer_.Write(Format("type --delay 60 {}", text));
    std::this_thread::sleep_for(std::chrono::milliseconds(200 + 60 * text.size()));
    return typed;
  }

  bool running() {
    const std::lock_guard lock(mutex_);
    return !gone_;
  }
  int Quit() { return game_.Stop(SIGTERM); }
  std::string Log() const { return ReadWholeFile(log_).value_or(""); }
  Bitmap Picture() const { return display_.Screen(); }

  const std::string name;

 private:
  // Touches go to the pointer as they come, the rest to whoever waits for an answer.
  void Forward() {
    while (true) {
      const std::optional<std::string> line = game_.ReadLine(1);
      if (!line) {
        if (!game_.closed()) continue;
        const std::lock_guard lock(mutex_);
        gone_ = true;
        arrived_.notify_all();
        return;
      }
      if (const std::vector<std::string> words = Split(*line, ' '); words.size() == 4 && words[0] == "touch") {
        const std::string move = Format("mousemove {} {}", words[2], words[3]);
        pointer_.Write(words[1] == "down" ? move + " mousedown 1" : words[1] == "up" ? move + " mouseup 1" : move);
        continue;
      }
      const std::lock_guard lock(mutex_);
      if (!reading_.empty()) {
        if (*line != "end") {
          reading_ += *line + "\n";
          continue;
        }
        Answered(std::exchange(reading_, {}));
      } else if (*line == "done" || line->starts_with("failed: ")) {
        ended_ = *line;
      } else if (!toEnd_.empty() && toEnd_.front() && *line != "end") {
        reading_ = *line + "\n";  // a screen, which runs to a line "end"
      } else {
        Answered(*line);
      }
      arrived_.notify_all();
    }
  }

  void Answered(std::string answer) {
    if (!toEnd_.empty()) toEnd_.pop_front();
    if (++answered_ == asked_) answer_ = std::move(answer);
  }

  VirtualDisplay display_;
  std::filesystem::path log_;
  PipedProcess game_;
  PipedProcess pointer_;
  std::thread reader_;

  std::mutex mutex_;
  std::condition_variable arrived_;
  uint64_t asked_ = 0, answered_ = 0;
  std::deque<bool> toEnd_;  // for each query not yet answered: whether its answer runs to a line "end"
  std::string reading_;     // the screen being read
  std::string answer_;      // to the last query
  std::optional<std::string> ended_;
  bool gone_ = false;
};

// Players who have played before, made by the simulator in its folder; the server's accounts are beside them. Each
// copy of the game signs in with the device of its player.
std::filesystem::path MakePlayers(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::string script;
  for (const std::string& name : names) {
    script += Format("phone {}\ninclude {}\nquit\n", name,
                     (ProjectFolder() / "tests/journeys/steps/seasoned_player.sim").string());
  }
  DiskStorage(folder).Write("players.sim", script);
  const auto [status, output] = RunToEnd({Program("potluck-sim"), "--data", folder, folder / "players.sim"});
  EXPECT_EQ(status, 0) << output;
  for (const std::string& name : names) DiskStorage(folder / name).Write("device-id", "simulated-" + name);
  return folder / "server";
}

// The ingredients that lie on the window's own table, and whether it has a crate to take them from.
struct Table {
  bool hasCrate = false;
  bool hasFood = false;
};
Table OwnTable(const std::string& screen) {
  Table table;
  for (const std::string& line : Split(screen, '\n')) {
    if (!HasText(line, "Local Table/Slots/Local Slot ")) continue;
    table.hasCrate |= HasText(line, "/Contents/Tool/Tools/Crate/");
    table.hasFood |= HasText(line, "/Contents/Ingredient/") && HasText(line, "[Food/");
  }
  return table;
}

// The score that a window's podium settles on, once it has stopped counting.
std::string SettledScore(DrivenWindow& window) {
  std::string score;
  Eventually(
      [&] {
        const std::string before = std::exchange(score, window.TextOf("Podium/Card/Scoring/Points"));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return !score.empty() && score == before && score == window.TextOf("Podium/Card/Scoring/Points");
      },
      30);
  return score;
}

class WindowParty : public testing::Test {
 protected:
  void TearDown() override {
    if (!HasFailure()) return;
    std::printf("== the server\n%s\n", server_ ? server_->output().c_str() : "(not started)");
    for (const auto& window : windows_) std::printf("== %s\n%s\n", window->name.c_str(), window->Log().c_str());
  }

  DrivenWindow& Open(const std::string& name) {
    return *windows_.emplace_back(std::make_unique<DrivenWindow>(name, folder_.path / name, server_->address));
  }

  ScratchFolder folder_;
  std::unique_ptr<RealServer> server_;
  std::vector<std::unique_ptr<DrivenWindow>> windows_;
};

// A window whose server is not there names it by its address, as the terminal does, and never says that the internet
// is down.
TEST_F(WindowParty, AWindowWhoseServerIsAwayNamesIt) {
  DrivenWindow& ann = *windows_.emplace_back(
      std::make_unique<DrivenWindow>("ann", folder_.path / "ann", ServerAddress{.host = "127.0.0.1", .port = 1}));
  EXPECT_TRUE(ann.Until("\"The game cannot reach its server at 127.0.0.1:1.\"", 60)) << ann.Screen();
  EXPECT_FALSE(ann.Sees("\"No Internet Connection\""));
}

// The pictures at the score board are kept in the build folder, to be looked at.
TEST_F(WindowParty, TwoWindowsPlayAMatchThroughTheServer) {
  const std::filesystem::path accounts = MakePlayers(folder_.path, {"ann", "bob"});
  std::filesystem::rename(accounts, folder_.path / "data");  // where the server keeps them
  server_ = std::make_unique<RealServer>(folder_.path);
  ASSERT_GT(server_->address.port, 0) << server_->output();
  DrivenWindow& ann = Open("ann");
  DrivenWindow& bob = Open("bob");

  // Ann opens a party kitchen, and Bob types its code.
  ASSERT_EQ(ann.Tap("Home/Party", 60), "");
  ASSERT_EQ(ann.Tap("\"Open kitchen\""), "") << ann.Screen();
  ASSERT_TRUE(ann.Until("RoomBar/Code/Name"));
  const std::string code = ann.TextOf("RoomBar/Code/Name");
  ASSERT_THAT(code, testing::MatchesRegex("[A-Z0-9]+"));
  ASSERT_EQ(bob.Tap("Home/Party", 60), "");
  ASSERT_EQ(bob.Tap("Code"), "");
  ASSERT_TRUE(bob.Type(code));
  ASSERT_EQ(bob.Tap("JoinButton"), "");
  ASSERT_TRUE(bob.Until("RoomLobby/Panel/Safe/Seats/Seat1")) << bob.Screen();
  ASSERT_TRUE(ann.Until("RoomLobby/Panel/Safe/Seats/Seat1")) << ann.Screen();

  // She chooses the first level, both are ready, and she starts.
  ASSERT_EQ(ann.Tap("RoomLobby/Panel/Safe/Buttons/Enter"), "");
  for (int look = 0; look < 2; ++look) {  // what a level gained may have left over the lobby
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ann.TapIf("RankUp/Panel/Safe/Card/OK");
    ann.TapIf("ItemObtained/Panel/Safe/Card/Continue");
  }
  ASSERT_EQ(ann.Tap("Level-Sushi/Column/Area/Levels/Level1"), "") << ann.Screen();
  ASSERT_EQ(bob.Tap("ChosenLevel/Panel/Safe/Confirm/Enough/Ready"), "") << bob.Screen();
  ASSERT_EQ(ann.Tap("ChosenLevel/Panel/Safe/Confirm/Enough/Play"), "") << ann.Screen();

  // Both cook until time is out. The table without the crate gets its food only by a pass.
  ASSERT_TRUE(ann.Until("MatchLoading/Panel")) << ann.Screen();
  for (DrivenWindow* window : {&ann, &bob}) window->Start("cook 1 300");
  std::map<std::string, Table> seen;
  for (const double deadline = SteadySeconds() + 300; !(ann.Ended() && bob.Ended());) {
    ASSERT_LT(SteadySeconds(), deadline) << "the cooks did not end";
    for (DrivenWindow* window : {&ann, &bob}) {
      const Table table = OwnTable(window->Screen());
      seen[window->name].hasCrate |= table.hasCrate;
      seen[window->name].hasFood |= table.hasFood && !table.hasCrate;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  EXPECT_EQ(ann.Await(0), "done");
  EXPECT_EQ(bob.Await(0), "done");
  EXPECT_NE(seen["ann"].hasCrate, seen["bob"].hasCrate) << "one table has the crate";
  EXPECT_TRUE(seen["ann"].hasFood || seen["bob"].hasFood) << "the table without the crate never got food";

  // One score on both.
  ASSERT_TRUE(ann.Until("Podium/Buttons/Continue", 60)) << ann.Screen();
  ASSERT_TRUE(bob.Until("Podium/Buttons/Continue", 60)) << bob.Screen();
  const std::string score = SettledScore(ann);
  EXPECT_THAT(score, testing::MatchesRegex("[1-9][0-9]*( / [0-9]+)?"));
  EXPECT_EQ(SettledScore(bob), score);
  for (DrivenWindow* window : {&ann, &bob}) {
    EXPECT_TRUE(SavePicture(window->Picture(), BuildFolder().parent_path() / Format("party-{}.png", window->name)));
  }

  // Both quit as a window is closed, and say so.
  for (DrivenWindow* window : {&ann, &bob}) {
    EXPECT_EQ(window->Quit(), 0) << window->name;
    EXPECT_THAT(window->Log(), testing::Not(testing::HasSubstr("error:"))) << window->name;
  }
}

}  // namespace
}  // namespace potluck
