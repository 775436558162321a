/*
 * Picks star pictures by grade and throws confetti. Each call of the listener from Confetti builds
 * a short-lived object under the parent. BuildShower fills it with 44 pieces, all moved by one
 * clip, and the clip destroys the object when it ends.
 */
#include "scenes/kit/celebration.h"

#include "engine/core/random.h"

namespace potluck::kit {
namespace {

// Draws from a source of its own, so that a decoration never shifts the game's draws.
void BuildShower(Node root, uint64_t seed) {
  constexpr int kPieces = 44;
  constexpr float kSeconds = 2.6f;
  constexpr Color kColors[] = {kRed, kYellow, kGreen, kBlue, kPurple, kCream};
  RandomSource random(seed);
  AnimationClip clip;
  for (int index = 0; index < kPieces; ++index) {
    // The clip finds its piece by this name, so each needs a different one.
    const std::string name = Format("Piece {}", index);
    root.Box(name, kColors[index % Count(kColors)], 6).Size(34, 20).CenterAt({0.5f, 0.74f});
    const float reach = random.Range(-620.f, 620.f);
    const float peak = random.Range(0.3f, 0.55f);
    // The end lies between 1.82 and 2.6 seconds, so it comes after the peak, which is at 0.55 at
    // the latest, and no piece is still fading when the shower is destroyed.
    const float end = random.Range(0.7f * kSeconds, kSeconds);
    clip.On(name)
        .X({{0, 0}, {peak, 0.75f * reach}, {end, reach}})
        .Y({{0, 0}, {peak, random.Range(120.f, 520.f)}, {end, random.Range(-1100.f, -500.f)}})
        .Rotation(Curve::Straight({{0, 0}, {end, random.Range(-900.f, 900.f)}}))
        .Alpha({{0.75f * end, 1}, {end, 0}});
  }
  // Unscaled time lets the shower fall, and clean itself up, while the game's time stands still.
  Animate(root, clip.At(kSeconds, {root, &Object::Destroy})).unscaledTime = true;
}

}  // namespace

Sprite StarPicture(int grade) {
  constexpr const char* kPictures[] = {"Icons/star", "Icons/star_amber", "Icons/star_purple"};
  // The grade is not checked: it must be 0, 1 or 2.
  return kPictures[grade];
}

Callback<> Confetti(Node parent) {
  // The count lives in the listener, so the first throw has seed 1, the next seed 2, and each
  // falls differently. A new listener starts over with the same series.
  return {parent, [parent, thrown = uint64_t{0}]() mutable {
            BuildObject("Confetti", parent.get(), [seed = ++thrown](Node root) { BuildShower(root, seed); });
          }};
}

}  // namespace potluck::kit
