#pragma once

#include <cstdint>

// The current device's frame clock, in seconds. Game time follows the time scale; real time does not.
namespace potluck::Time {

inline constexpr float kFixedDelta = 1.f / 50;

float Delta();  // game seconds of this frame; inside FixedUpdate, of the fixed step
float UnscaledDelta();
float Now();  // since the start
float RealNow();
double PreciseNow();
double PreciseRealNow();
int64_t Frame();

float Scale();
void SetScale(float scale);

// A wish to the host: frames a second. 0 or less asks for the screen's own rate.
int TargetFrameRate();
void SetTargetFrameRate(int rate);
// Another: frames a second once the screen has been left untouched for a while, when what still moves there only
// loops, such as a page's ornaments. 0 or less keeps the target rate.
int RestingFrameRate();
void SetRestingFrameRate(int rate);
// Marks this frame as one where something other than a loop moved or began: a one-shot animation, a routine stepping
// frame by frame, news from the network. A host that rests keeps its full rate until the marks have stopped a while.
void Wake();
double SinceWoken();  // real seconds since the last mark
// Whether the time up to this frame was spent at the resting rate. Loops hold still over it: at one frame a second
// they would only jump from pose to pose, and every jump redraws all that lies under them.
bool Resting();

}  // namespace potluck::Time
