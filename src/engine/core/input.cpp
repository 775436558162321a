#include "engine/core/input.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/per_device.h"
#include "engine/core/time.h"

namespace potluck::Input {
namespace {

struct Batch {
  std::vector<PointerInput> pointerEvents;
  std::vector<Key> keys;
  std::string text;
  float scroll = 0;
};

struct State {
  Batch coming;
  Batch current;
  std::vector<Touch> touches;
  std::vector<Key> heldKeys;
  bool mouseHeld = false;
  Vec2 lastPosition;
  double lastTime = 0;  // of the latest pointer event
  Tilt rotationRate;
};

const PerDevice<State> state;

void Track(const PointerInput& event) {
  using enum PointerInput::Kind;
  state->lastPosition = event.position;
  if (event.id == kMousePointer) {
    if (event.kind != Move) state->mouseHeld = event.kind == Down;
    return;
  }
  std::vector<Touch>& touches = state->touches;
  const auto touch = std::ranges::find(touches, event.id, &Touch::id);
  if (touch == touches.end()) {
    if (event.kind == Down) touches.push_back({event.id, event.position});
  } else if (event.kind == Up || event.kind == Cancel) {
    touches.erase(touch);
  } else {
    touch->position = event.position;
  }
}

}  // namespace

const std::vector<PointerInput>& PointerEvents() { return state->current.pointerEvents; }
const std::vector<Touch>& Touches() { return state->touches; }
Vec2 PointerPosition() { return state->lastPosition; }
bool AnyPointerHeld() { return state->mouseHeld || !state->touches.empty(); }

bool AnyPointerPressed() {
  return std::ranges::find(PointerEvents(), PointerInput::Kind::Down, &PointerInput::kind) != PointerEvents().end();
}

bool WasPressed(Key key) { return Contains(state->current.keys, key); }
int PressCount(Key key) { return static_cast<int>(std::ranges::count(state->current.keys, key)); }
bool IsHeld(Key key) { return Contains(state->heldKeys, key); }
void Consume(Key key) { std::erase(state->current.keys, key); }
const std::string& TypedText() { return state->current.text; }
float ScrollWheel() { return state->current.scroll; }
Tilt RotationRate() { return state->rotationRate; }

void Push(PointerInput event) { state->coming.pointerEvents.push_back(event); }
void PushKey(Key key) { state->coming.keys.push_back(key); }
void PushText(std::string_view text) { state->coming.text += text; }
void PushScroll(float notches) { state->coming.scroll += notches; }
void SetRotationRate(Tilt rate) { state->rotationRate = rate; }

void SetHeld(Key key, bool held) {
  std::erase(state->heldKeys, key);
  if (held) state->heldKeys.push_back(key);
}

// A host's clock may stray a little from the frames', and an untimed event is as late as can be.
void Stamp(PointerInput& event) {
  const double frameTime = Time::PreciseRealNow();
  if (event.time < 0 || event.time > frameTime) event.time = frameTime;
  event.time = state->lastTime = std::max(event.time, state->lastTime);
}

void BeginFrame() {
  state->current = std::exchange(state->coming, {});
  for (PointerInput& event : state->current.pointerEvents) {
    Stamp(event);
    Track(event);
  }
}

}  // namespace potluck::Input
