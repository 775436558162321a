#pragma once

namespace potluck {

// How an object enters a slot. It selects the object's arrival animation.
enum class SpawnType {
  Spawn,        // a new object
  Recieved,     // sent by another player
  Transformed,  // the output of a tool
  Moved,        // put or swapped on the same table
  Regular,      // back from a refused drag
};

}  // namespace potluck
