#include "engine/audio/playback.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace potluck {
namespace {

constexpr double kMostDrift = 0.3;  // seconds between the position and the samples before these jump
constexpr double kNearEnd = 0.1;    // seconds
constexpr double kLongestRing = 3;  // seconds
constexpr float kGainPerBlock = kBlockSeconds / 0.06f;

}  // namespace

Playback::Playback(const Score& score, AudioMixer mixer, float position, float pitch)
    : score(&score),
      mixer(std::move(mixer)),
      pitch(std::clamp(pitch, 0.1f, 4.f)),
      startPosition(position),
      startTime(Time::PreciseRealNow()) {}

double Playback::Position() const {
  return startPosition + (state == State::Playing ? (Time::PreciseRealNow() - startTime) * pitch : 0);
}

void Playback::SetPaused(bool paused) {
  if (state == State::Stopped) return;
  startPosition = Position();
  startTime = Time::PreciseRealNow();
  state = paused ? State::Paused : State::Playing;
}

void Playback::Stop() {
  // At its end the last notes are left to ring, which also hides the seam between two repetitions of a tune.
  if (state == State::Playing && Position() >= score->length - kNearEnd) return;
  state = State::Stopped;
}

void Playback::Synchronise() {
  targetGain = state == State::Playing ? volume * mixer.gain() : 0;
  if (targetGain <= 0) return;
  const double position = Position();
  if (performer && std::abs(performer->Position() - position) < kMostDrift) return;
  // A sound that is only just late keeps its attack.
  performer.emplace(*score, position - startPosition < kMostDrift ? startPosition : position);
  gain = targetGain;
}

void Playback::Render(SoundBlock& block) {
  if (!performer) return;
  gain = MoveTowards(gain, targetGain, kGainPerBlock);
  performer->Render(block, gain, pitch);
  if (gain <= 0) performer.reset();
}

bool Playback::IsOver() const {
  if (state == State::Stopped) return !performer;
  // Once its every note has sounded to its end, nothing more can be heard of it.
  if (performer && performer->IsOver() && Position() >= score->length) return true;
  return Position() > score->length + kLongestRing;
}

}  // namespace potluck
