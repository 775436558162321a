#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/core.h"
#include "foundation/common/pool.h"

namespace potluck {

// One pool for each template, so that what a match spawns often is reused. Without a manager, objects are simply made
// and destroyed.
class PoolManager : public Component {
 public:
  static inline Instance<PoolManager> instance;

  static Object* Spawn(const Template& prefab, Object* parent);  // null for an unknown template
  static void Despawn(Object* spawned);                          // destroys what did not come from a pool
  static void Warm(const Template& prefab, int amount);

 private:
  struct Loan {
    Ref<Object> object;  // tells a live key from a reused address
    Pool* pool = nullptr;
  };

  void Awake() override;
  Pool& PoolOf(const Template& prefab);

  std::map<std::string, Pool> prefabDictionary;
  std::unordered_map<const Object*, Loan> instanceDictionary;
};

}  // namespace potluck
