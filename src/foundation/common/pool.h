#pragma once

#include <deque>

#include "engine/core/object.h"
#include "engine/core/template.h"

namespace potluck {

// Idle objects of one template, kept for reuse.
class Pool {
 public:
  // Idle objects wait, inactive, under `poolParent`, or without one at the root of the scene that they were in.
  Pool(Template prefab, Object* poolParent) : prefab(std::move(prefab)), poolParent(poolParent) {}

  Object* Spawn(Object* parent);  // null for an unknown template
  void Despawn(Object& instance);
  void Warm(int amount);

 private:
  Template prefab;
  Ref<Object> poolParent;
  std::deque<Ref<Object>> queue;
};

}  // namespace potluck
