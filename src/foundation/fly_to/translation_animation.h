#pragma once

#include <optional>
#include <vector>

#include "engine/core/core.h"
#include "foundation/common/pool.h"

namespace potluck {

class Image;

// One flying icon and its path, in world coordinates.
class TranslationAnimationObject : public Component {
 public:
  void Init(Vec2 start, Vec2 end, Vec2 dev1, Vec2 dev2);
  Vec2 GetPoint(float t) const;

  Ref<Image> icon;  // set by the template, where the burst chooses the picture
  float time = 0;   // seconds in flight

 private:
  Vec2 startPoint, endPoint, devPoint1, devPoint2;
};

using CurrencyTranslationAnimationObject = TranslationAnimationObject;
using StarsTranslationAnimationObject = TranslationAnimationObject;

// A burst of pooled icons that fly from one place to another, each on its own S-shaped path.
class TranslationAnimation : public Component {
 public:
  // Replaces the burst in flight. Dropped while the object is inactive.
  void InitAnimation(int totalAmountToSpawn);
  void Cleanup();

  // Set by the scene. The curves run over the times 0 to 1.
  Ref<Object> from, to;
  Template iconTemplate;                     // with a TranslationAnimationObject on its root
  float maxDeviationDistance = 0.3f;         // sideways, as a share of the distance
  Curve translationCurve = Curve::EaseIn();  // an icon lands when this reaches 1
  Curve scaleCurve = Curve::Constant(1);
  Curve spawnRateCurve = Curve::Linear();
  float totalSpawnTime = 1;   // seconds
  float translationTime = 1;  // seconds
  int maxAmountToSpawn = 100;

 protected:
  void Awake() override;
  virtual TranslationAnimationObject* Spawn();
  TranslationAnimationObject* SpawnShowing(const Sprite& sprite);
  int spawnedCount() const { return Count(spawnedObjects); }

 private:
  void Update() override;
  void Fly(Ref<TranslationAnimationObject>& icon);
  void SpawnDue();

  std::optional<Pool> pool;
  std::vector<Ref<TranslationAnimationObject>> spawnedObjects;  // an entry empties when its icon lands
  Vec2 perpendicularDirection;
  int totalAmountTospawn = 0;
  float elapsedTime = 0;
};

}  // namespace potluck
