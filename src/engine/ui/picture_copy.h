#pragma once

#include "engine/core/object.h"

namespace potluck {

// Makes a still likeness of a subtree as the last child of `parent`: its images and texts, with no behaviour, and
// never hit by the pointer. The copy is active, centred in its parent and as large as the original.
Object& CopyPicture(const Object& original, Object& parent);

}  // namespace potluck
