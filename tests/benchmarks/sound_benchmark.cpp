// The processor time of a match's sound: ten seconds of the solo match's tune, with a pan sizzling throughout and an
// effect of the kitchen every 0.4 s, pulled a frame's worth at a time as a host pulls it. The sounds are read before
// the timing starts. Its instructions, which do not depend on the machine's load, are counted with
//   valgrind --tool=callgrind --toggle-collect='potluck::Audio::Pull*' build/release/bin/sound_benchmark
// (figures in docs/architecture.md).

#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"
#include "engine/audio/score.h"
#include "engine/core/core.h"
#include "engine/core/device.h"
#include "hosts/native/disk.h"
#include "hosts/native/folders.h"
#include "hosts/native/memory_host.h"

namespace potluck {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSeconds = 10;
constexpr int kFramesAnEffect = 24;
constexpr const char* kEffects[] = {"Effects/chop", "Effects/pick_up", "Effects/drop", "Effects/order_new",
                                    "Effects/combine"};

void MatchSound(benchmark::State& state) {
  static const DiskAssets shipped(DefaultAssetFolder());
  std::vector<float> stereo(2 * Audio::kSamplesPerSecond / kFramesPerSecond);
  double loudness = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MemoryHost host;
    host.assetFiles.behind = &shipped;
    Device device(host, {.seed = 1});
    const Device::Scope scope(device);
    for (const char* clip : kEffects) benchmark::DoNotOptimize(AudioClip(clip).score());
    benchmark::DoNotOptimize(AudioClip("Effects/sizzle").score());
    Audio::PlayOnce("Music/match_long", {"Music"});
    state.ResumeTiming();

    for (int frame = 0; frame < kSeconds * kFramesPerSecond; ++frame) {
      if (frame % kFramesPerSecond == 0) Audio::PlayOnce("Effects/sizzle", {"Effects"});
      if (frame % kFramesAnEffect == 0) {
        Audio::PlayOnce(kEffects[frame / kFramesAnEffect % std::size(kEffects)], {"Effects"});
      }
      Audio::Pull(device, stereo);
      for (float sample : stereo) loudness += sample * sample;
      host.now = host.now.AddSeconds(1.0 / kFramesPerSecond);
      device.Step(1.0 / kFramesPerSecond);
    }
  }
  // The same for every run: a change that alters what is heard shows here.
  state.counters["loudness"] = loudness / state.iterations() / (kSeconds * Audio::kSamplesPerSecond * 2);
}
BENCHMARK(MatchSound)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace potluck
