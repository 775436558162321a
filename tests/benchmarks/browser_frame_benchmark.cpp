// The program's step a frame as the browser build runs it: one phone of the browser test's size in the tutorial's
// match, which a cook plays, drawn at every frame to a painter that hands the draw list on as the page's does. Its
// figure is the processor time of the device's step a frame, the
// cook's eyes and finger left out. Instruction counts repeat whatever the machine's load:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='potluck::Device::Step(*)' \
//     --toggle-collect='potluck::SdlPainter::Rasterize*' --toggle-collect='*PageLikePainter::Hash*'
// counts the measured frames' steps alone (the counts start again at the first), without the rasterising of texts
// and pictures, which the browser does outside the program; callgrind_annotate then shows where they go. Divide by
// the frames that it prints. The hash of all the frames' draw lists shows whether a change to the engine changed
// any picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#endif

#include "engine/render/painter.h"
#include "hosts/sim/script.h"
#include "match/gm.h"

namespace potluck {
namespace {

constexpr int kFramesMeasured = 300;

// Texts and pictures come from the simulator's own painter; the draw list goes where the page's would.
class PageLikePainter final : public Painter {
 public:
  explicit PageLikePainter(Painter& inner) : inner_(inner) {}

  float MeasureText(std::string_view text) override { return inner_.MeasureText(text); }
  Texture RasterizeText(std::string_view text, float size, float grow) override {
    return inner_.RasterizeText(text, size, grow);
  }
  Texture RasterizeSvg(std::string_view svg, int width, int height) override {
    return inner_.RasterizeSvg(svg, width, height);
  }
  void Release(TextureId texture) override { inner_.Release(texture); }
  void Draw(const DrawList& list) override {
    benchmark::DoNotOptimize(list.sameAsLast);  // all that the page's painter reads besides the list
    Hash(list);
  }
  // Of every draw list so far: a change to how the engine draws that leaves this alone changed no picture.
  uint32_t hash() const { return hash_; }

 private:
  [[gnu::noinline]] void Hash(const DrawList& list) {
    const auto add = [&](const auto& items) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(items.data());
      for (size_t i = 0; i < items.size() * sizeof(items[0]); ++i) hash_ = (hash_ ^ bytes[i]) * 16777619u;
    };
    add(list.vertices);
    add(list.indices);
    add(list.batches);
  }

  Painter& inner_;
  uint32_t hash_ = 2166136261u;
};

void TutorialMatch(benchmark::State& state) {
  sim::Simulation simulation({});
  sim::Script script{simulation, [](std::string_view) {}};
  const auto play = [&](std::string_view commands) {
    if (const sim::Failure failure = script.RunText(commands, "benchmark")) {
      std::cerr << script.DescribeSelectedPhone() << *failure << "\n";
      std::exit(1);
    }
  };
  play("phone web 824x1830 \n until Tutorial 60");
  sim::Phone& phone = *simulation.selected();
  PageLikePainter painter(*phone.screen);
  phone.screen = &painter;
  phone.drawing = Device::Drawing::Draw;
  play("cook \n wait 4");
  const double start = phone.frameProcessorSeconds();
  int frames = 0;
  CALLGRIND_ZERO_STATS;
  for (auto _ : state) {
    simulation.Step();
    ++frames;
  }
  state.counters["frame_ms"] = (phone.frameProcessorSeconds() - start) / frames * 1e3;
  state.counters["frames"] = frames;
  std::printf("Draw lists' hash: %08x\n", painter.hash());
  static std::string problem;
  if (!GM::IsState(GM::GameState::LevelPlaying)) problem = "the match was not running when it was measured";
  simulation.Kill(phone);  // while the painter that its drawing holds on to is there
  if (!problem.empty()) state.SkipWithError(problem.c_str());
}
BENCHMARK(TutorialMatch)->Iterations(kFramesMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace potluck
