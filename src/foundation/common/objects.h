#pragma once

#include <vector>

#include "engine/core/object.h"

namespace potluck {

using ObjectList = std::vector<Ref<Object>>;

// For objects that a page may leave out.
inline void SetActiveIfPresent(Object* object, bool active) {
  if (object) object->SetActive(active);
}

// Skips the destroyed ones.
inline void SetAllActive(const ObjectList& objects, bool active) {
  for (Object* object : objects) SetActiveIfPresent(object, active);
}

inline void AppendChildren(const Object& parent, ObjectList& objects) {
  objects.insert(objects.end(), parent.children().begin(), parent.children().end());
}

}  // namespace potluck
