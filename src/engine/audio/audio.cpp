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
    DropFinished();
    playbacks.push_back(std::move(playback));
  }

  void Pull(std::span<float> stereo) {
    DropFinished();
    for (const auto& playback : playbacks) playback->Synchronise();
    for (size_t i = 0; i + 1 < stereo.size(); i += 2, ++used) {
      if (used == kBlockSize) MixBlock();
      stereo[i] = block.left[used];
      stereo[i + 1] = block.right[used];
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
  Playback::Start(clip, mixer, 0, 1)->volume = volume;
}

void Audio::Pull(Device& device, std::span<float> stereo) {
  const Device::Scope scope(device);
  output->Pull(stereo);
}

}  // namespace potluck
