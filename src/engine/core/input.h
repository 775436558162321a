#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace potluck {

inline constexpr int kMousePointer = -1;  // fingers count from 0

struct PointerInput {
  enum class Kind { Down, Move, Up, Cancel };

  Kind kind = Kind::Move;
  int id = 0;
  Vec2 position;  // canvas units
  // When it happened, in seconds of the device's real clock (Time::PreciseRealNow); below 0 when the host cannot say,
  // and then it is taken to have happened as the frame that brings it began. A slow frame may bring many events at
  // once: their own times, not the frame's, tell how fast the finger went.
  double time = kUntimed;

  static constexpr double kUntimed = -1;
};

struct Touch {
  int id = 0;
  Vec2 position;
};

enum class Key { Back, Backspace, Enter, Space, Left, Right, Up, Down };  // Back is Escape, or the browser's back

// The current device's raw input. What a host pushes between two frames is the input of the second, as far as that
// frame can handle it in the order it came (pointers, then the wheel, then erasing, typing, and the enter and back
// keys); the rest begins the frame after. Each frame's pointer events come in the order of their times, none later than
// the frame.
namespace Input {

const std::vector<PointerInput>& PointerEvents();
const std::vector<Touch>& Touches();  // the fingers that are down; never the mouse
Vec2 PointerPosition();               // where any pointer was seen last
bool AnyPointerHeld();
bool AnyPointerPressed();  // in this frame

bool WasPressed(Key key);  // in this frame
int PressCount(Key key);   // in this frame
bool IsHeld(Key key);
void Consume(Key key);  // hides this frame's press from whoever asks later
const std::string& TypedText();
float ScrollWheel();  // notches; up is positive

struct Tilt {
  float x = 0;  // radians a second around the screen's axes; z points at the player
  float y = 0;
  float z = 0;
};
Tilt RotationRate();

// For the host.
void Push(PointerInput event);
void PushKey(Key key);
void SetHeld(Key key, bool held);  // where there is a keyboard
void PushText(std::string_view text);
void PushScroll(float notches);
void SetRotationRate(Tilt rate);

void BeginFrame();  // for the device

}  // namespace Input
}  // namespace potluck
