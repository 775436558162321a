/*
 * Hands out the object that has been idle longest and makes a new one when none is left. Despawn
 * deactivates an object, parks it and puts it at the back of the queue.
 */
#include "foundation/common/pool.h"

namespace potluck {
namespace {

Object& SceneRootOf(Object& object) { return object.parent() ? SceneRootOf(*object.parent()) : object; }

}  // namespace

Object* Pool::Spawn(Object* parent) {
  while (!queue.empty()) {
    Object* idle = queue.front();
    queue.pop_front();
    // An object can be destroyed while it waits in the queue, so dead entries are dropped here.
    if (!idle || idle->isDestroyed()) continue;
    if (parent) idle->SetParent(*parent);
    idle->SetActive(true);
    return idle;
  }
  return Instantiate(prefab, parent);
}

void Pool::Despawn(Object& instance) {
  instance.SetActive(false);
  instance.SetParent(poolParent ? *poolParent : SceneRootOf(instance));
  queue.emplace_back(instance);
}

void Pool::Warm(int amount) {
  for (int i = 0; i < amount; ++i) {
    Object* instance = Instantiate(prefab, poolParent);
    if (!instance) return;
    Despawn(*instance);
  }
}

}  // namespace potluck
