/*
 * Reads and sets the frame clock of the current device, which is looked up anew at each call; the
 * time itself is advanced elsewhere.
 */
#include "engine/core/time.h"

#include "engine/core/device.h"

namespace potluck::Time {
namespace {

Device::FrameClock& Clock() { return Device::Current().clock(); }

}  // namespace

float Delta() { return Clock().delta; }
float UnscaledDelta() { return Clock().realDelta; }
// A float has 24 significant bits, so past 131072 seconds its steps are 1/64 of a second. Use
// PreciseNow for long sums and due times.
float Now() { return static_cast<float>(Clock().now); }
float RealNow() { return static_cast<float>(Clock().realNow); }
double PreciseNow() { return Clock().now; }
double PreciseRealNow() { return Clock().realNow; }
int64_t Frame() { return Clock().frame; }

float Scale() { return Clock().scale; }
// A scale of 0 stops game time; negative ones count as 0.
void SetScale(float scale) { Clock().scale = std::max(scale, 0.f); }

int TargetFrameRate() { return Clock().targetFrameRate; }
void SetTargetFrameRate(int rate) { Clock().targetFrameRate = rate; }
int RestingFrameRate() { return Clock().restingFrameRate; }
void SetRestingFrameRate(int rate) { Clock().restingFrameRate = rate; }
void Wake() { Clock().wokenAt = Clock().realNow; }
double SinceWoken() { return Clock().realNow - Clock().wokenAt; }
bool Resting() { return Clock().resting; }

}  // namespace potluck::Time
