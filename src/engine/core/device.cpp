#include "engine/core/device.h"

#include "engine/core/input.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace potluck {
namespace {

constexpr double kLongestFrame = 1.0 / 3;  // seconds; after a longer stall, game time does not try to catch up
constexpr size_t kLogEntriesKept = 300;

// Per thread, so that a server in the same process never logs into a phone.
constinit thread_local Device* current = nullptr;
constinit int slotCount = 0;

}  // namespace

Device::Scope::Scope(Device& device) : outer_(std::exchange(current, &device)) {}
Device::Scope::~Scope() { current = outer_; }

Device::Device(Host& host, Options options)
    : host_(host), options_(options), random_(options.seed), world_(std::make_unique<World>()) {}

Device::~Device() {
  const Scope scope(*this);
  world_.reset();
  while (!filled_.empty()) {
    const Filled last = filled_.back();
    filled_.pop_back();
    last.destroy(std::exchange(slots_[last.slot], nullptr));
  }
}

Device& Device::Current() {
  if (!current) Log::Fatal("the game was called with no current device: open a Device::Scope first");
  return *current;
}

bool Device::HasCurrent() { return current != nullptr; }

void Device::Step(double realSeconds, Drawing drawing) {
  const Scope scope(*this);
  AdvanceClock(realSeconds);
  Input::BeginFrame();
  RunPhase(&Service::HandleInput);
  RunPhase(&Service::Dispatch);
  world_->LoadRequestedScenes();
  world_->RunStarts();
  RunFixedSteps();
  world_->RunUpdates();
  world_->RunStarts();  // what the updates made or activated starts before it is first drawn
  world_->scheduler.RunCalls();
  world_->scheduler.ResumeDue();
  world_->RunStarts();
  RunPhase(&Service::Animate);
  RunPhase(&Service::Layout);
  if (drawing == Drawing::Draw) RunPhase(&Service::Draw);
  world_->scheduler.ResumeEndOfFrame();
  world_->FinishDestruction();
  RunPhase(&Service::Flush);
}

void Device::Draw() {
  const Scope scope(*this);
  RunPhase(&Service::Layout);
  RunPhase(&Service::Draw);
}

void Device::SetFocus(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  const Scope scope(*this);
  world_->AnnounceFocus(focused);
  if (!focused) FinishPendingWork();
}

void Device::Quit() {
  const Scope scope(*this);
  world_->AnnounceQuit();
  FinishPendingWork();
  world_->DestroyEverything();
  RunPhase(&Service::Flush);
}

// There may be no next frame, so what waits for the end of this one happens now.
void Device::FinishPendingWork() {
  world_->scheduler.ResumeEndOfFrame();
  RunPhase(&Service::Flush);
}

void Device::AdvanceClock(double realSeconds) {
  const double gameSeconds = std::min(realSeconds, kLongestFrame) * clock_.scale;
  ++clock_.frame;
  clock_.realNow += realSeconds;
  clock_.realDelta = static_cast<float>(realSeconds);
  clock_.now += gameSeconds;
  clock_.delta = static_cast<float>(gameSeconds);
}

void Device::RunFixedSteps() {
  const float frameDelta = std::exchange(clock_.delta, Time::kFixedDelta);
  for (; clock_.fixedNow + Time::kFixedDelta <= clock_.now; clock_.fixedNow += Time::kFixedDelta) {
    world_->RunFixedUpdates();
  }
  clock_.delta = frameDelta;
}

void Device::RunPhase(void (Service::*phase)()) {
  // By index, because one service may be the first to ask for another.
  for (size_t i = 0; i < services_.size(); ++i) {
    if (Service* service = services_[i]) (service->*phase)();
  }
}

void Device::Record(LogEntry entry) {
  host_.WriteLog(entry);
  ++logCount_;
  if (recentLog_.size() == kLogEntriesKept) recentLog_.pop_front();
  recentLog_.push_back(std::move(entry));
}

Service::Service() { Device::Current().services_.emplace_back(this); }

DeviceSlot::DeviceSlot() : index_(slotCount++) {}

void* DeviceSlot::Find() const { return ElementOrDefault(Device::Current().slots_, index_); }

void* DeviceSlot::Fill(void* value, void (*destroy)(void*)) const {
  Device& device = Device::Current();
  device.slots_.resize(slotCount);
  device.filled_.push_back({index_, destroy});
  return device.slots_[index_] = value;
}

}  // namespace potluck
