/*
 * Hands out tiles by reusing an inactive one, and instantiates another when none is free;
 * switching a tile off is what returns it to the pool.
 */
#include "economy/shop/entry_pool.h"

namespace potluck {

Object* EntryPool::Fetch() {
  Object* entry = nullptr;
  for (Object* ready : readyList) {
    if (ready && !ready->activeSelf()) entry = ready;
  }
  if (!entry) entry = SpawnMore();
  if (!entry) return nullptr;
  entry->SetActive(true);
  entry->transform.localScale = {1, 1};
  return entry;
}

Object* EntryPool::SpawnMore() {
  Object* entry = poolParent && entryTemplate ? Instantiate(entryTemplate, poolParent) : nullptr;
  if (!entry) return nullptr;
  readyList.push_back(entry);
  entry->SetActive(false);
  return entry;
}

void EntryPool::InitSpawn(int count) {
  for (int i = 0; i < count; ++i) SpawnMore();
}

void EntryPool::Clear() {
  // The list is emptied before the first Destroy, so the pool no longer refers to dying tiles.
  for (Object* entry : std::exchange(readyList, {})) {
    if (entry) entry->Destroy();
  }
}

}  // namespace potluck
