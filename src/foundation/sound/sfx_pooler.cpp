/*
 * Hands out the first inactive sound object of a shared list that is filled on waking, and adds
 * another when all are busy, so a fetch never waits.
 */
#include "foundation/sound/sfx_pooler.h"

#include "foundation/sound/sfx_object.h"

namespace potluck {

void SfxPooler::Awake() {
  if (instance) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();
  for (int i = 0; i < initialPoolSize; ++i) SpawnMore();
}

SfxObject& SfxPooler::Fetch() {
  for (SfxObject* sound : readyList) {
    if (sound && !sound->object().activeSelf()) return *sound;
  }
  return SpawnMore();
}

SfxObject& SfxPooler::SpawnMore() { return *readyList.emplace_back(SfxObject::Create(&object())); }

}  // namespace potluck
