#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace potluck {
namespace {

constexpr float kClosingSeconds = 0.01f;  // every note ends on silence, so that none clicks

// From 1 at the start down by 40 dB over `decay` seconds.
float Fall(float seconds, float decay) { return std::exp(-4.6f * seconds / std::max(decay, 1e-4f)); }

float Fraction(float cycles) { return cycles - std::floor(cycles); }

// A refined parabola: within 0.1 % of a sine and several times cheaper.
float Sine(float cycles) {
  float x = 1 - 2 * Fraction(cycles);
  float y = 4 * x * (1 - std::abs(x));
  return y + 0.225f * y * (std::abs(y) - 1);
}

// A ramp whose jump is rounded over two samples, which keeps high notes from aliasing.
float Saw(float phase, float step) {
  float ramp = 2 * phase - 1;
  if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return ramp;
}

}  // namespace

Voice::Voice(const Timbre& timbre, const ScoreNote& note, float age, uint32_t seed)
    : timbre(&timbre), note(note), age(age), end(timbre.AudibleFor(note.held)), noiseState(seed * 2654435761u | 1) {}

void Voice::Render(SoundBlock& block, float volume, float speed) {
  Samples samples;
  float cyclesPerSample = std::clamp(Frequency() * speed / kSampleRate, 1e-5f, 0.45f);
  if (timbre->wave == Wave::String) {
    Pluck(samples, cyclesPerSample);
  } else {
    Oscillate(samples, cyclesPerSample);
  }
  Filter(samples, speed);

  age += kBlockSeconds * speed;
  float target = Envelope() * timbre->gain * note.gain * volume;
  float slope = (target - level) / kBlockSize;
  float left = std::min(1.f, 1 - timbre->pan);
  float right = std::min(1.f, 1 + timbre->pan);
  for (int i = 0; i < kBlockSize; ++i) {
    float sample = samples[i] * (level + slope * i);
    block.left[i] += sample * left;
    block.right[i] += sample * right;
    block.room[i] += sample * timbre->room;
  }
  level = target;
}

float Voice::Envelope() const {
  const Timbre& t = *timbre;
  float value = age < t.attack ? age / t.attack : std::lerp(t.sustain, 1.f, Fall(age - t.attack, t.decay));
  if (t.release > 0 && age > note.held) value *= Fall(age - note.held, t.release);
  if (t.tremolo > 0) value *= 1 - t.tremolo * (0.5f + 0.5f * Sine(age * t.rate - 0.25f));
  return value * std::clamp((end - age) / kClosingSeconds, 0.f, 1.f);
}

float Voice::Frequency() const {
  const Timbre& t = *timbre;
  float bend = t.slide * age;
  if (t.sweep != 0) bend += t.sweep * Fall(age, t.sweepDecay);
  // The vibrato grows in, as a player's does.
  if (t.vibrato != 0) bend += t.vibrato * Sine(age * t.rate) * std::min(1.f, age * t.rate * 0.6f);
  if (t.hz > 0) return t.hz * std::exp2(bend / 12);
  return 440 * t.ratio * std::exp2((note.key - 69 + bend) / 12);
}

float Voice::Noise() {
  noiseState ^= noiseState << 13;
  noiseState ^= noiseState >> 17;
  noiseState ^= noiseState << 5;
  return static_cast<float>(static_cast<int32_t>(noiseState)) / 2147483648.f;
}

void Voice::Oscillate(Samples& samples, float step) {
  auto fill = [&](auto shape) {
    for (float& sample : samples) {
      sample = shape();
      phase += step;
      if (phase >= 1) phase -= 1;
    }
  };
  switch (timbre->wave) {
    case Wave::Triangle: return fill([&] { return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f); });
    case Wave::Saw: return fill([&] { return Saw(phase, step); });
    case Wave::Square: return fill([&] { return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step); });
    case Wave::Noise: return fill([&] { return Noise(); });
    case Wave::Crackle: return fill([&] { return std::abs(Noise()) < step ? 4 * Noise() : 0; });
    default: break;
  }
  if (timbre->fm == 0) return fill([&] { return Sine(phase); });
  float depth = timbre->fm / (2 * kPi) * Fall(age, timbre->fmDecay);
  fill([&] {
    modulatorPhase = Fraction(modulatorPhase + step * timbre->fmRatio);
    return Sine(phase + depth * Sine(modulatorPhase));
  });
}

// A table of one period, read at the note's frequency and smoothed once a turn, so that it mellows as a string does.
void Voice::Pluck(Samples& samples, float step) {
  if (string.empty()) {
    string.resize(std::clamp(static_cast<int>(1 / step), 8, 1024));
    // Pulled aside near one end, with some scrape.
    for (size_t i = 0; i < string.size(); ++i) {
      float along = static_cast<float>(i) / string.size();
      string[i] = (along < 0.15f ? along / 0.15f : (1 - along) / 0.85f) * 1.6f - 0.8f + 0.5f * Noise();
    }
  }
  size_t size = string.size();
  for (float& sample : samples) {
    float place = phase * size;
    size_t index = std::min(static_cast<size_t>(place), size - 1);
    sample = string[index] + (string[index + 1 < size ? index + 1 : 0] - string[index]) * (place - index);
    phase += step;
    if (phase < 1) continue;
    phase -= 1;
    float previous = string.back();
    for (size_t i = 0; i < size; ++i) {
      float here = string[i];
      string[i] = 0.75f * here + 0.125f * (previous + string[i + 1 < size ? i + 1 : 0]);
      previous = here;
    }
  }
}

// A state-variable filter in its trapezoidal form, which stays stable however fast it is swept.
void Voice::Filter(Samples& samples, float speed) {
  const Timbre& t = *timbre;
  float cutoff = std::max({t.lowpass, t.highpass, t.bandpass}) * speed;
  if (cutoff <= 0) return;
  if (t.open != 0) cutoff *= std::exp2(t.open * Fall(age, t.openDecay));
  float g = std::tan(kPi * std::min(cutoff / kSampleRate, 0.45f));
  float damping = 1 / std::max(t.resonance, 0.1f);
  float norm = 1 / (1 + g * (g + damping));
  for (float& sample : samples) {
    float bandOut = norm * (band + g * (sample - low));
    float lowOut = low + g * bandOut;
    band = 2 * bandOut - band;
    low = 2 * lowOut - low;
    sample = t.lowpass > 0 ? lowOut : t.bandpass > 0 ? bandOut * damping : sample - damping * bandOut - lowOut;
  }
}

}  // namespace potluck
