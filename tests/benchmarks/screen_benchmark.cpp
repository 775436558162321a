// The processor time of one frame (update, layout and draw list) of a screen of 2,000 objects, 200 of them moving.

#include <benchmark/benchmark.h>

#include "engine/core/core.h"
#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/ui/node.h"
#include "hosts/native/memory_host.h"
#include "hosts/sdl/offscreen_painter.h"

namespace potluck {
namespace {

constexpr int kCards = 200;  // of ten objects each

// Makes real textures, and leaves out only the graphics card's work.
struct ListOnlyPainter : OffscreenPainter {
  void Draw(const DrawList& list) override { vertices = list.vertices.size(); }

  size_t vertices = 0;
};

class Wobble : public Component {
  void Update() override {
    const float swing = std::sin(Time::Now() * 6);
    transform().rotation = 10 * swing;
    transform().localScale = Vec2{1, 1} * (1 + swing / 10);
  }
};

void BuildScreen(Node root) {
  const Node grid = root.Inset(0).Grid("Cards", 10, {100, 90}, 4);
  for (int i = 0; i < kCards; ++i) {
    const Node card = grid.Box("Card", kWhite, 12).Outline(3, kBlack).AsColumn().OnClick([] {});
    card.Picture("Icon", "dot").Size(36).Add<Wobble>();
    card.Label("Name", Format("Dish {}", i), 16, kBlack);
    const Node stars = card.Row("Stars");
    for (int star = 0; star < 3; ++star) stars.Picture("Star", "dot").Size(14);
    const Node price = card.Row("Price");
    price.Picture("Coin", "dot").Size(14);
    price.Label("Amount", std::to_string(5 * i), 14, kBlack);
  }
}

// The argument is the number of such screens that are there too, but hidden.
void Frame(benchmark::State& state) {
  ListOnlyPainter painter;
  MemoryHost host;
  host.screen = &painter;
  host.assetFiles.files["Art/dot.svg"] = R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="4"/></svg>)";
  Device device(host, {});
  const Device::Scope scope(device);
  Screen::Resize(Screen::kDesignSize);
  BuildObject("Shown", nullptr, BuildScreen);
  for (int i = 0; i < state.range(0); ++i) BuildObject("Hidden", nullptr, BuildScreen).SetActive(false);

  device.Step(1.0 / 60, Device::Drawing::Draw);
  for (auto _ : state) device.Step(1.0 / 60, Device::Drawing::Draw);
  state.counters["vertices"] = static_cast<double>(painter.vertices);
}
BENCHMARK(Frame)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace potluck
