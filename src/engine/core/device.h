#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace potluck {

class Service;
class World;

// One running copy of the game, with everything that it has. Dropping it without Quit is killing the app.
class Device {
 public:
  struct Options {
    uint64_t seed = 0;
    bool developmentBuild = false;
  };

  // Makes a device the current one while it lasts. Whoever calls into the game from outside a frame needs one.
  class Scope {
   public:
    explicit Scope(Device& device);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    Device* outer_;
  };

  struct FrameClock {
    int64_t frame = 0;
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;  // the game time that fixed steps have covered
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int targetFrameRate = 0;
    int restingFrameRate = 0;
    double wokenAt = 0;    // real time of the last frame where something other than a loop moved
    bool resting = false;  // set by the host: the time up to this frame was spent at the resting rate
  };

  enum class Drawing { Skip, Draw };

  Device(Host& host, Options options);
  Device(const Device&) = delete;
  ~Device();

  static Device& Current();
  static bool HasCurrent();

  // For the host. Each makes the device current by itself.
  void Step(double realSeconds, Drawing drawing = Drawing::Skip);  // one frame
  void Draw();                                                     // the present state, between two frames
  void SetFocus(bool focused);
  void Quit();

  Host& host() const { return host_; }
  const Options& options() const { return options_; }
  bool focused() const { return focused_; }
  bool quitRequested = false;  // by the game; the host then calls Quit

  World& world() { return *world_; }
  FrameClock& clock() { return clock_; }
  RandomSource& random() { return random_; }

  void Record(LogEntry entry);
  const std::deque<LogEntry>& recentLog() const { return recentLog_; }
  int64_t logCount() const { return logCount_; }  // of all entries so far, also those no longer kept

 private:
  friend class DeviceSlot;
  friend class Service;

  struct Filled {
    int slot;
    void (*destroy)(void*);
  };

  void AdvanceClock(double realSeconds);
  void RunFixedSteps();
  void RunPhase(void (Service::*phase)());
  void FinishPendingWork();

  Host& host_;
  Options options_;
  FrameClock clock_;
  RandomSource random_;
  bool focused_ = true;
  std::deque<LogEntry> recentLog_;
  int64_t logCount_ = 0;

  std::unique_ptr<World> world_;
  std::vector<Ref<Service>> services_;
  std::vector<void*> slots_;
  std::vector<Filled> filled_;  // in the order made
};

// What the game asks of the current device most often.
namespace App {

inline bool IsDevelopmentBuild() { return Device::Current().options().developmentBuild; }
inline bool HasNetwork() { return Device::Current().host().hasNetwork(); }
inline const SystemInfo& System() { return Device::Current().host().info(); }
inline const AssetFiles& Assets() { return Device::Current().host().assets(); }
inline Storage& Files() { return Device::Current().host().storage(); }
inline void OpenUrl(std::string_view url) { Device::Current().host().OpenUrl(url); }
inline void Quit() { Device::Current().quitRequested = true; }

}  // namespace App
}  // namespace potluck
