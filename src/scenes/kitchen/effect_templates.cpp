/*
 * Turns a table of particle effects into templates named "Effects/" plus the effect's name. Each
 * build makes one picture per particle and a single clip that moves them all, finding them by
 * name. The clip ends by handing the object back to PoolManager.
 */
#include "foundation/common/pool_manager.h"
#include "scenes/kitchen/looks.h"

namespace potluck::scenes {
namespace {

// A handful of particles that leave the food in a fan.
struct Effect {
  const char* name;
  const char* picture;
  int count;
  float size;
  float spread;  // how far the outermost one goes sideways
  float rise;
  float fall;  // from its highest point; 0 for what floats away
  float seconds;
};

constexpr Effect kEffects[] = {
    {"Straw", "fx_straw", 4, 60, 190, 110, 130, 0.45f},  {"Chop", "fx_chip", 4, 44, 180, 120, 140, 0.4f},
    {"Splash", "fx_drop", 4, 50, 180, 130, 140, 0.45f},  {"Steam", "fx_steam", 2, 96, 90, 190, 0, 0.9f},
    {"Sizzle", "fx_bubble", 2, 30, 150, 100, 60, 0.45f}, {"Flip", "fx_sparkle", 5, 70, 200, 160, 0, 0.5f},
    {"Smoke", "fx_smoke", 2, 110, 110, 200, 0, 0.8f},
};

void BuildEffect(Node root, const Effect& effect) {
  root.Size(0);
  const float end = effect.seconds;
  AnimationClip clip;
  for (int i = 0; i < effect.count; ++i) {
    const std::string name = Format("Particle {}", i);
    root.Picture(name, Format("Kitchen/{}", effect.picture)).Size(effect.size);
    // Spreads the particles evenly from -1 to 1: a count of 4 gives -1, -0.33, 0.33 and 1. The
    // count must be at least 2, or this divides by zero.
    const float side = 2.f * static_cast<float>(i) / static_cast<float>(effect.count - 1) - 1;
    // Even particles rise to 0.7 of the height: for Straw, 77 against 110. With its fall of 130
    // they end at -53 and -20.
    const float top = effect.rise * (i % 2 ? 1 : 0.7f);
    clip.On(name)
        .X(Curve::Straight({{0, side * effect.spread * 0.4f}, {end, side * effect.spread}}))
        .Scale({{0, 0.4f}, {end / 3, 1}})
        .Alpha({{end / 2, 1}, {end, 0}});
    if (effect.fall > 0) {
      clip.Y({{0, 0}, {end * 0.4f, top}, {end, top - effect.fall}}).Rotation({{0, 0}, {end, -side * 120}});
    } else {
      clip.Y(Curve::Straight({{0, 30}, {end, top}}));
    }
  }
  clip.At(end, [root] {
    root->transform.localScale.x *= -1;  // so that its next use looks different
    PoolManager::Despawn(root.get());
  });
  Animate(root, std::move(clip));
}

}  // namespace

void DefineEffectTemplates() {
  for (const Effect& effect : kEffects) {
    // Capturing by reference is fine because kEffects is static and outlives the templates' use of
    // it.
    DefineTemplate(Format("Effects/{}", effect.name), [&effect](Node root) { BuildEffect(root, effect); });
  }
}

}  // namespace potluck::scenes
