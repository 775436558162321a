#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

// Reuses the tiles of one kind: an inactive one is free.
class EntryPool {
 public:
  EntryPool() = default;
  EntryPool(Template entryTemplate, Object* poolParent)
      : entryTemplate(std::move(entryTemplate)), poolParent(poolParent) {}

  Template entryTemplate;

  Object* Fetch();  // none without a parent or a template
  void InitSpawn(int count);
  void Clear();

 private:
  Object* SpawnMore();

  Ref<Object> poolParent;
  std::vector<Ref<Object>> readyList;
};

}  // namespace potluck
