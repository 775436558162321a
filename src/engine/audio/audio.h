#pragma once

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace potluck {

class Device;

namespace Audio {

inline constexpr int kSamplesPerSecond = 44'100;

// Plays a clip to its end, with no source to stop it by.
void PlayOnce(const AudioClip& clip, const AudioMixer& mixer, float volume = 1);

// For the host, on the game thread, between frames: fills `stereo` with the device's next samples, left and right in
// turn, within -1 to 1. Keep 50 to 100 ms queued. A host that never calls it pays nothing for sound.
void Pull(Device& device, std::span<float> stereo);
// The same, with each side in a span of its own, as a browser takes them.
void Pull(Device& device, std::span<float> left, std::span<float> right);

}  // namespace Audio

}  // namespace potluck
