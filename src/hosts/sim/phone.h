#pragma once

#include <memory>
#include <string>

#include "engine/core/device.h"
#include "hosts/native/memory_host.h"
#include "hosts/sim/memory_network.h"
#include "hosts/sim/player.h"

namespace potluck::sim {

// A simulated phone. Its files and its log last; the app on it comes and goes.
class Phone final : public MemoryHost {
 public:
  // Without `disk`, its files are those of the MemoryHost.
  Phone(std::string name, std::unique_ptr<Storage> disk);

  const std::string name;
  const std::shared_ptr<Link> link = std::make_shared<Link>();
  Vec2 pixels{1080, 1920};
  Finger finger;
  std::vector<Finger> moreFingers;                  // for gestures of several fingers at once; ids from 1
  Device::Drawing drawing = Device::Drawing::Skip;  // at each frame; a shot draws whatever this says

  Storage& storage() override { return disk_ ? *disk_ : files; }
  bool hasNetwork() const override { return !link->cut; }

  bool running() const { return device_ != nullptr; }
  Device& device() const { return *device_; }
  void Launch(Device::Options options);  // leaves the new device empty
  void Kill();

  void HandTo(std::unique_ptr<Player> player, double seconds);
  bool hasPlayer() const { return player_ != nullptr; }
  double untouchedSeconds() const { return untouchedSeconds_; }  // since the finger last pressed or moved

  // A slow phone: from now on each frame of its game lasts so long (0 for one a tick), while its fingers go on moving
  // at the simulation's pace, as a touch screen's events do: so a tap may press and lift within one frame.
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
  // Its frames and its player stand still for that long while time passes for the others, as a page in a pocket does;
  // the first frame after comes with all of it, and what came over the link meanwhile waits for it.
  void Freeze(double seconds) { frozenSeconds_ = std::max(frozenSeconds_, seconds); }
  bool frozen() const { return frozenSeconds_ > 0; }

  void Step(double seconds);  // one tick of the simulation; a slow or frozen phone's frame may take several
  // The processor time of the device's frames so far, without its player's eyes and finger.
  double frameProcessorSeconds() const { return frameProcessorSeconds_; }

  // The log from where it was last taken.
  std::vector<LogEntry> TakeLog();

 private:
  std::unique_ptr<Storage> disk_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Player> player_;
  double playerSecondsLeft_ = 0;
  double frameProcessorSeconds_ = 0;
  double untouchedSeconds_ = 0;
  double frameSeconds_ = 0;
  double unframedSeconds_ = 0;  // since its last frame
  double frozenSeconds_ = 0;    // left of a freeze
  size_t logTaken_ = 0;
};

}  // namespace potluck::sim
