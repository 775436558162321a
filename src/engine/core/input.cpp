#include "engine/core/input.h"

#include <algorithm>
#include <variant>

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

struct Scroll {
  float notches = 0;
};

using Arrival = std::variant<PointerInput, Scroll, Key, std::string>;

// Where in a frame an arrival is handled: the pointers are routed first, then the wheel turns, then the focused field
// erases, then types, then the enter and back keys are read.
int Turn(const Arrival& arrival) {
  if (std::holds_alternative<PointerInput>(arrival)) return 0;
  if (std::holds_alternative<Scroll>(arrival)) return 1;
  if (std::holds_alternative<std::string>(arrival)) return 3;
  switch (std::get<Key>(arrival)) {
    case Key::Backspace: return 2;
    case Key::Enter:
    case Key::Back: return 4;
    default: return 3;  // the space key comes with its own text, and the arrows mean nothing to a field
  }
}

void Add(Batch& batch, Arrival arrival) {
  if (auto* pointer = std::get_if<PointerInput>(&arrival)) batch.pointerEvents.push_back(*pointer);
  if (const auto* scroll = std::get_if<Scroll>(&arrival)) batch.scroll += scroll->notches;
  if (const Key* key = std::get_if<Key>(&arrival)) batch.keys.push_back(*key);
  if (auto* text = std::get_if<std::string>(&arrival)) batch.text += *text;
}

struct State {
  std::vector<Arrival> coming;  // in the order the host gave them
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

void Push(PointerInput event) { state->coming.emplace_back(event); }
void PushKey(Key key) { state->coming.emplace_back(key); }
void PushText(std::string_view text) {
  if (!text.empty()) state->coming.emplace_back(std::string(text));
}
void PushScroll(float notches) { state->coming.emplace_back(Scroll{notches}); }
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

// A frame takes what came as far as its own order of handling keeps the order it came in; the rest begins the next
// frame. So the text typed before a tap is in the field when the tap's button reads it, and a back key pressed before
// a tap closes the page before the tap lands, however slow the frame that brings them all.
void BeginFrame() {
  std::vector<Arrival>& coming = state->coming;
  size_t taken = 0;
  for (int turn = 0; taken < coming.size() && Turn(coming[taken]) >= turn; ++taken) turn = Turn(coming[taken]);
  state->current = {};
  for (size_t i = 0; i < taken; ++i) Add(state->current, std::move(coming[i]));
  coming.erase(coming.begin(), coming.begin() + static_cast<std::ptrdiff_t>(taken));
  for (PointerInput& event : state->current.pointerEvents) {
    Stamp(event);
    Track(event);
  }
}

}  // namespace potluck::Input
