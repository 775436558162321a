/*
 * Runs a burst of icons frame by frame. InitAnimation only prepares it and enables the component;
 * Update then moves the icons, spawns those that are due, and disables the component once all have
 * landed. A landed icon leaves an empty entry in `spawnedObjects`, so the length of that list is
 * the number spawned so far, which the spawning and the end of the burst both rely on.
 */
#include "foundation/fly_to/translation_animation.h"

#include "engine/ui/image.h"
#include "foundation/fly_to/bezier.h"

namespace potluck {

void TranslationAnimationObject::Init(Vec2 start, Vec2 end, Vec2 dev1, Vec2 dev2) {
  object().SetPosition(start);
  // The icon has no size until its first Fly sets the scale.
  transform().localScale = {};
  time = 0;
  startPoint = start;
  endPoint = end;
  devPoint1 = dev1;
  devPoint2 = dev2;
}

Vec2 TranslationAnimationObject::GetPoint(float t) const {
  return Bezier::GetPoint(startPoint, devPoint1, devPoint2, endPoint, t);
}

// Makes the pool that spawning and Cleanup use, so a subclass with its own Awake must call this
// one.
void TranslationAnimation::Awake() { pool.emplace(iconTemplate, &object()).Warm(maxAmountToSpawn); }

void TranslationAnimation::InitAnimation(int totalAmountToSpawn) {
  if (!object().activeInHierarchy() || !from || !to) return;
  totalAmountTospawn = std::min(totalAmountToSpawn, maxAmountToSpawn);
  elapsedTime = 0;
  const Vec2 way = to->position() - from->position();
  // A way of (4, 0) gives (0, 4): as long as the way itself, so the sideways pushes grow with the
  // distance.
  perpendicularDirection = {-way.y, way.x};
  // Sends back icons still in flight and returns spawnedCount to 0 for the new burst.
  Cleanup();
  SetEnabled(true);
}

void TranslationAnimation::Cleanup() {
  for (TranslationAnimationObject* icon : std::exchange(spawnedObjects, {})) {
    if (icon) pool->Despawn(icon->object());
  }
}

TranslationAnimationObject* TranslationAnimation::Spawn() {
  const Object* spawned = pool->Spawn(&object());
  return spawned ? spawned->GetComponent<TranslationAnimationObject>() : nullptr;
}

TranslationAnimationObject* TranslationAnimation::SpawnShowing(const Sprite& sprite) {
  TranslationAnimationObject* spawned = TranslationAnimation::Spawn();
  if (spawned && spawned->icon) spawned->icon->sprite = sprite;
  return spawned;
}

void TranslationAnimation::Update() {
  elapsedTime += Time::Delta();
  for (auto& icon : spawnedObjects) {
    if (icon) Fly(icon);
  }
  // Runs after the flights, so a new icon starts to move in the next frame.
  SpawnDue();
  const bool anyInFlight = std::ranges::any_of(spawnedObjects, &Ref<TranslationAnimationObject>::get);
  // Both tests are needed: no icon may be in flight early on, while more are still to come.
  if (anyInFlight || spawnedCount() < totalAmountTospawn) return;
  Cleanup();
  SetEnabled(false);
}

void TranslationAnimation::Fly(Ref<TranslationAnimationObject>& icon) {
  icon->time += Time::Delta();
  const float scale = scaleCurve.Evaluate(icon->time / translationTime);
  const float progress = translationCurve.Evaluate(icon->time / translationTime);
  icon->transform().localScale = {scale, scale};
  icon->object().SetPosition(icon->GetPoint(progress));
  // The curve decides the landing, not the time, so it has to reach 1 or the burst never ends.
  if (progress < 1) return;
  pool->Despawn(icon->object());
  icon = nullptr;
}

void TranslationAnimation::SpawnDue() {
  const float share = spawnRateCurve.Evaluate(std::min(elapsedTime / totalSpawnTime, 1.f));
  // A share of 0.35 of 10 icons makes 3 due; after a slow frame the loop spawns several at once.
  while (spawnedCount() < static_cast<int>(share * totalAmountTospawn)) {
    // A failed spawn still takes up an entry, which keeps this loop from running forever.
    TranslationAnimationObject* icon = spawnedObjects.emplace_back(from && to ? Spawn() : nullptr);
    if (!icon) continue;
    const Vec2 start = from->position();
    const Vec2 end = to->position();
    const Vec2 early = Lerp(start, end, Random::Range(0.2f, 0.4f));
    const Vec2 late = Lerp(start, end, Random::Range(0.6f, 0.8f));
    const Vec2 earlyPush = perpendicularDirection * Random::Value() * maxDeviationDistance;
    const Vec2 latePush = perpendicularDirection * Random::Value() * maxDeviationDistance;
    // Pushing the two control points to opposite sides bends the path into an S.
    icon->Init(start, end, early + earlyPush, late - latePush);
  }
}

}  // namespace potluck
