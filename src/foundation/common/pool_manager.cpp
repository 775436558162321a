/*
 * Sends static calls to one pool for each template name. Spawn records which pool an object came
 * from, and Despawn uses that record to return it.
 */
#include "foundation/common/pool_manager.h"

namespace potluck {

void PoolManager::Awake() {
  if (instance) return object().Destroy();
  instance = this;
}

Pool& PoolManager::PoolOf(const Template& prefab) {
  // A std::map never moves its elements, so the Pool pointers held in loans stay valid as pools
  // are added.
  return prefabDictionary.try_emplace(prefab.name, prefab, nullptr).first->second;
}

Object* PoolManager::Spawn(const Template& prefab, Object* parent) {
  if (!instance) return Instantiate(prefab, parent);
  Pool& pool = instance->PoolOf(prefab);
  Object* spawned = pool.Spawn(parent);
  if (spawned) instance->instanceDictionary[spawned] = {spawned, &pool};
  return spawned;
}

void PoolManager::Despawn(Object* spawned) {
  if (!spawned) return;
  if (!instance) return spawned->Destroy();
  // Extracting the entry ends the loan, so each spawn can be returned to its pool only once.
  const auto loan = instance->instanceDictionary.extract(spawned);
  if (!loan || !loan.mapped().object) return spawned->Destroy();
  loan.mapped().pool->Despawn(*spawned);
}

void PoolManager::Warm(const Template& prefab, int amount) {
  if (instance) instance->PoolOf(prefab).Warm(amount);
}

}  // namespace potluck
