#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/sim/phone.h"

namespace potluck {
class OffscreenPainter;
namespace server {
class BackendControls;
class Services;
}  // namespace server
}  // namespace potluck

namespace potluck::sim {

// Several phones and their server in one process, on virtual time. One seed and the same input give the same run.
// The selected phone is the current device between steps, so the game's statics can be read as the game reads them.
class Simulation {
 public:
  struct Options {
    uint64_t seed = 1;
    bool developmentBuild = false;
    std::filesystem::path dataFolder;   // empty: all files are in memory
    std::filesystem::path assetFolder;  // empty: the project's own
    std::function<void()> boot;         // what a phone runs at its start; empty: the game
  };

  explicit Simulation(Options options);
  ~Simulation();

  // Phones.
  Phone& Start(const std::string& name, std::optional<Vec2> pixels = {});  // unless it is running; and selects it
  void Select(Phone& phone);
  void Quit(Phone& phone);
  void Kill(Phone& phone);
  void Wipe(Phone& phone);  // erases the files of a stopped phone
  Phone* Find(std::string_view name) const;
  Phone* selected() const { return selected_; }
  const std::vector<std::unique_ptr<Phone>>& phones() const { return phones_; }
  bool SaveShot(Phone& phone, const std::filesystem::path& file);

  // Time.
  void Step();
  void Wait(double seconds);
  bool WaitUntil(const std::function<bool()>& condition, double mostSeconds);  // asks before each frame
  void SkipClock(TimeSpan span) { skipped_ = skipped_ + span; }                // the date alone, for everyone
  double seconds() const { return static_cast<double>(frame_) / kFramesPerSecond; }
  DateTime now() const;

  // The server.
  server::Services& services() { return *services_; }
  server::BackendControls& backend() { return *controls_; }
  const std::vector<std::string>& serverLog() const { return serverLog_; }
  // Stops the server at once and starts it again: every socket closes, and only what is in its files lasts, so without
  // a data folder it starts empty.
  void RestartServer();
  // Takes the server away at once, as when the machine that runs it is switched off: every socket closes and new ones
  // fail, until RestartServer. What it holds stays readable here.
  void StopServer();

  uint64_t DrawSeed() { return seeds_.Bits(); }
  const Options& options() const { return options_; }

 private:
  Phone& AddPhone(const std::string& name);
  void StartServer();

  Options options_;
  RandomSource seeds_;
  int64_t frame_ = 0;
  bool serverStarted_ = false;
  bool serverStopped_ = false;
  TimeSpan skipped_;
  std::unique_ptr<AssetFiles> assets_;
  std::unique_ptr<OffscreenPainter> painter_;
  std::vector<std::string> serverLog_;
  std::unique_ptr<server::Services> services_;
  std::unique_ptr<server::BackendControls> controls_;
  MemoryNetwork network_;
  std::vector<std::unique_ptr<Phone>> phones_;
  Phone* selected_ = nullptr;
  std::optional<Device::Scope> selection_;
};

}  // namespace potluck::sim
