/*
 * Plays at random from a seeded source. Each turn looks at the screen afresh, picks a point,
 * mostly a target that a press would reach, and then draws what to do there. Gestures go through
 * the finger's queue, while keys and text go straight to the input.
 */
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "hosts/sim/player.h"
#include "hosts/sim/sight.h"

namespace potluck::sim {
namespace {

class Monkey final : public Player {
 public:
  explicit Monkey(uint64_t seed) : random_(seed) {}

  bool Act(Finger& finger) override {
    const std::vector<Vec2> targets = Targets();
    const Vec2 here = Somewhere(targets);
    const float choice = random_.Value();
    // The limits add up: 66% taps, 22% drags, 5% holds, 4% back keys and the remaining 3% text.
    if (choice < 0.66f) {
      finger.Tap(here);
    } else if (choice < 0.88f) {
      const Vec2 there = Somewhere(targets);
      finger.Drag(here, there, random_.Range(0.05f, 0.5f));
    } else if (choice < 0.93f) {
      finger.Hold(here, random_.Range(0.3f, 1.5f));
    } else if (choice < 0.97f) {
      Input::PushKey(Key::Back);
    } else {
      constexpr const char* kTexts[] = {"7", "1234", "Chef", "<size=900>", "ñ😀", " "};
      Input::PushText(kTexts[random_.Range(0, Count(kTexts))]);
    }
    // Even a rest of 0 s queues one frame, so the finger is busy after a key or text too, and the
    // next turn waits for it.
    finger.Rest(random_.Range(0.f, 0.4f));
    return true;
  }

 private:
  static std::vector<Vec2> Targets() {
    std::vector<Vec2> targets;
    const HitMap hits;
    for (const VisibleObject& each : InSight()) {
      if ((each.tappable || each.draggable) && hits.PressReaches(each.rect.center(), *each.object)) {
        targets.push_back(each.rect.center());
      }
    }
    return targets;
  }

  Vec2 Somewhere(const std::vector<Vec2>& targets) {
    // Some 15% of the picks, and all of them when there is no target, fall anywhere on the canvas.
    if (!targets.empty() && random_.Value() < 0.85f) return targets[random_.Range(0, Count(targets))];
    return Screen::Canvas().At({random_.Value(), random_.Value()});
  }

  RandomSource random_;
};

}  // namespace

std::unique_ptr<Player> MakeMonkey(uint64_t seed) { return std::make_unique<Monkey>(seed); }

}  // namespace potluck::sim
