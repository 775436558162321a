#pragma once

#include "kitchen/objects/object_base_class.h"
#include "scenes/kitchen/looks.h"

namespace potluck::scenes {

// What the templates of ingredients, tools and orders have in common: the "Target Prefab" that a ghost copies, and the
// ways of arriving in a slot. It gives the node that holds the object's pictures, which is as large as a slot.
Node BuildKitchenObject(ObjectBaseClass& kitchenObject);

// Plays the sound only where the object lies on the player's own table.
Callback<> SoundAtOwnTable(ObjectBaseClass& kitchenObject, std::string_view sound);

}  // namespace potluck::scenes
