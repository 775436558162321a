#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

// The loops over a block's samples are unrolled four times: in WebAssembly each turn of a loop also checks whether
// the browser wants to interrupt it.
namespace potluck {
namespace {

constexpr float kClosingSeconds = 0.01f;  // every note ends on silence, so that none clicks

// From 1 at the start down by 40 dB over `decay` seconds.
float Fall(float seconds, float decay) { return std::exp(-4.6f * seconds / std::max(decay, 1e-4f)); }

float Fraction(float cycles) { return cycles - std::floor(cycles); }

// A refined parabola: within 0.1 % of a sine and several times cheaper. For a phase from 0 to 1.
float SineOfPhase(float phase) {
  float x = 1 - 2 * phase;
  float y = 4 * x * (1 - std::abs(x));
  return y * (0.775f + 0.225f * std::abs(y));
}

float Sine(float cycles) { return SineOfPhase(Fraction(cycles)); }

// A ramp whose jump is rounded over two samples, which keeps high notes from aliasing. `perStep` is 1 / `step`, worked
// out once a block, since a multiplication costs less than a division.
float Saw(float phase, float step, float perStep) {
  float ramp = 2 * phase - 1;
  if (phase < step) {
    float rounding = 1 - phase * perStep;
    return ramp + rounding * rounding;
  }
  if (phase > 1 - step) {
    float rounding = 1 + (phase - 1) * perStep;
    return ramp - rounding * rounding;
  }
  return ramp;
}

// From -1 to 1, by a xorshift of `state`.
float NextNoise(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(static_cast<int32_t>(state)) / 2147483648.f;
}

}  // namespace

Voice::Voice(const Timbre& timbre, const ScoreNote& note, float age, uint32_t seed)
    : timbre(&timbre), note(note), age(age), end(timbre.AudibleFor(note.held)), noiseState(seed * 2654435761u | 1) {
  if (timbre.slide == 0 && timbre.sweep == 0 && timbre.vibrato == 0) steadyFrequency = Frequency();
}

void Voice::Render(SoundBlock& block, float volume, float speed) {
  Samples samples;
  // Noise has no pitch, so its frequency is never worked out.
  float cyclesPerSample = timbre->wave == Wave::Noise ? 0 : std::clamp(Frequency() * speed / kSampleRate, 1e-5f, 0.45f);
  if (timbre->wave == Wave::String) {
    Pluck(samples, cyclesPerSample);
  } else {
    Oscillate(samples, cyclesPerSample);
  }
  Filter(samples, speed);

  age += kBlockSeconds * speed;
  float target = Envelope() * timbre->gain * note.gain * volume;
  float slope = (target - level) / kBlockSize;
  // In locals, which the block's samples cannot overwrite, so that the loop reads no setting again.
  const float start = level;
  const float left = std::min(1.f, 1 - timbre->pan);
  const float right = std::min(1.f, 1 + timbre->pan);
  const float room = timbre->room;
  auto mix = [&](auto add) {
    float gain = start;
#pragma clang loop unroll_count(4)
    for (int i = 0; i < kBlockSize; ++i, gain += slope) add(i, samples[i] * gain);
  };
  if (left != 1 || right != 1) {
    mix([&](int i, float sample) {
      block.left[i] += sample * left;
      block.right[i] += sample * right;
      block.room[i] += sample * room;
    });
  } else if (room > 0) {
    mix([&](int i, float sample) {
      block.center[i] += sample;
      block.room[i] += sample * room;
    });
  } else {
    mix([&](int i, float sample) { block.center[i] += sample; });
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
  if (steadyFrequency > 0) return steadyFrequency;
  const Timbre& t = *timbre;
  float bend = t.slide * age;
  if (t.sweep != 0) bend += t.sweep * Fall(age, t.sweepDecay);
  // The vibrato grows in, as a player's does.
  if (t.vibrato != 0) bend += t.vibrato * Sine(age * t.rate) * std::min(1.f, age * t.rate * 0.6f);
  if (t.hz > 0) return t.hz * std::exp2(bend / 12);
  return 440 * t.ratio * std::exp2((note.key - 69 + bend) / 12);
}

float Voice::Noise() { return NextNoise(noiseState); }

// The phases are kept in locals while a block is made, since a store to a sample could otherwise change a member.
void Voice::Oscillate(Samples& samples, float step) {
  float at = phase;
  uint32_t noise = noiseState;
  auto fill = [&](auto shape) {
#pragma clang loop unroll_count(4)
    for (float& sample : samples) {
      sample = shape();
      at += step;
      if (at >= 1) at -= 1;
    }
    phase = at;
    noiseState = noise;
  };
  auto next = [&] { return NextNoise(noise); };
  switch (timbre->wave) {
    case Wave::Triangle:
      return fill([&] {
        float quarterOn = at + 0.25f;  // the fraction of it, since the phase is below 1
        if (quarterOn >= 1) quarterOn -= 1;
        return 1 - 4 * std::abs(quarterOn - 0.5f);
      });
    case Wave::Saw: return fill([&, perStep = 1 / step] { return Saw(at, step, perStep); });
    case Wave::Square:
      return fill([&, perStep = 1 / step] { return Saw(at, step, perStep) - Saw(Fraction(at + 0.5f), step, perStep); });
    case Wave::Noise: return fill(next);
    case Wave::Crackle: return fill([&] { return std::abs(next()) < step ? 4 * next() : 0; });
    default: break;
  }
  if (timbre->fm == 0) return fill([&] { return SineOfPhase(at); });
  float depth = timbre->fm / (2 * kPi) * Fall(age, timbre->fmDecay);
  if (timbre->fmRatio == 1) {
    // The modulator is then the carrier a sample ahead: both start at 0 and take the same steps.
    fill([&] {
      float ahead = at + step;
      if (ahead >= 1) ahead -= 1;
      return Sine(at + depth * SineOfPhase(ahead));
    });
    modulatorPhase = phase;
    return;
  }
  // A step below one, so that each sample's phase waits on one addition rather than a rounding down.
  float modulatorStep = Fraction(step * timbre->fmRatio);
  float modulator = modulatorPhase;
  fill([&] {
    modulator += modulatorStep;
    if (modulator >= 1) modulator -= 1;
    return Sine(at + depth * SineOfPhase(modulator));
  });
  modulatorPhase = modulator;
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
  // Both states come from the last two by a multiplication and an addition each, rather than one from the other, so
  // that a sample's filter waits on three operations of the one before rather than eight.
  const float a2 = g * norm, a3 = g * a2;
  const float keepBand = 2 * norm - 1, twiceA2 = 2 * a2, twiceA3 = 2 * a3;
  float bandState = band, lowState = low;
  auto run = [&](auto output) {
#pragma clang loop unroll_count(4)
    for (float& sample : samples) {
      float fromLow = sample - lowState;
      float bandOut = norm * bandState + a2 * fromLow;
      float lowOut = lowState + a2 * bandState + a3 * fromLow;
      float nextBand = keepBand * bandState + twiceA2 * fromLow;
      lowState = (lowState + twiceA2 * bandState) + twiceA3 * fromLow;
      bandState = nextBand;
      sample = output(sample, bandOut, lowOut);
    }
  };
  if (t.lowpass > 0) {
    run([](float, float, float lowOut) { return lowOut; });
  } else if (t.bandpass > 0) {
    run([&](float, float bandOut, float) { return bandOut * damping; });
  } else {
    run([&](float sample, float bandOut, float lowOut) { return sample - damping * bandOut - lowOut; });
  }
  band = bandState;
  low = lowState;
}

}  // namespace potluck
