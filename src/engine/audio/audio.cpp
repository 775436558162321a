/*
 * Mixes the playbacks of a device and hands the samples to the host in whatever amounts it asks
 * for. Starting a clip adds a Playback to the current device's output; a pull first brings each
 * playback in line with real time, then mixes whole blocks and copies pieces of them out. What is
 * left of a block waits for the next pull.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mastering.h"
#include "engine/audio/playback.h"
#include "engine/core/device.h"
#include "engine/core/per_device.h"

namespace potluck {
namespace {

static_assert(Audio::kSamplesPerSecond == kSampleRate);

// Everything that a device is playing, mixed.
class Output {
 public:
  void Add(std::shared_ptr<Playback> playback) {
    // Also done here, not just in Pull, so that the list stays short when the host never pulls.
    DropFinished();
    playbacks.push_back(std::move(playback));
  }

  // Gives `frames` frames to `take(first, left, right, count)`, a piece of a block at a time.
  template <class Take>
  void Pull(size_t frames, Take take) {
    DropFinished();
    for (const auto& playback : playbacks) playback->Synchronise();
    for (size_t done = 0; done < frames;) {
      // `used` carries over between calls. If a block held 64 samples, a first pull of 100 would
      // take 64 and then 36, and the next would begin with the remaining 28.
      if (used == kBlockSize) MixBlock();
      const size_t count = std::min(frames - done, static_cast<size_t>(kBlockSize - used));
      take(done, &block.left[used], &block.right[used], count);
      done += count;
      used += static_cast<int>(count);
    }
  }

 private:
  void DropFinished() {
    std::erase_if(playbacks, [](const auto& playback) { return playback->IsOver(); });
  }

  void MixBlock() {
    block = {};
    used = 0;
    for (const auto& playback : playbacks) playback->Render(block);
    mastering.Process(block);
  }

  std::vector<std::shared_ptr<Playback>> playbacks;
  Mastering mastering;
  SoundBlock block;
  int used = kBlockSize;  // samples of the block that the host has had
};

const PerDevice<Output> output;

}  // namespace

std::shared_ptr<Playback> Playback::Start(const AudioClip& clip, AudioMixer mixer, float position, float pitch) {
  auto playback = std::make_shared<Playback>(clip.score(), std::move(mixer), position, pitch);
  output->Add(playback);
  return playback;
}

void Audio::PlayOnce(const AudioClip& clip, const AudioMixer& mixer, float volume) {
  // The output shares ownership, so the playback lives on after this pointer is gone.
  Playback::Start(clip, mixer, 0, 1)->volume = volume;
}

void Audio::Pull(Device& device, std::span<float> stereo) {
  const Device::Scope scope(device);
  // Two floats make a frame, so an odd last float is left as it was.
  output->Pull(stereo.size() / 2, [&](size_t first, const float* left, const float* right, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      stereo[2 * (first + i)] = left[i];
      stereo[2 * (first + i) + 1] = right[i];
    }
  });
}

void Audio::Pull(Device& device, std::span<float> left, std::span<float> right) {
  const Device::Scope scope(device);
  output->Pull(std::min(left.size(), right.size()),
               [&](size_t first, const float* fromLeft, const float* fromRight, size_t count) {
                 std::copy_n(fromLeft, count, left.begin() + first);
                 std::copy_n(fromRight, count, right.begin() + first);
               });
}

}  // namespace potluck
