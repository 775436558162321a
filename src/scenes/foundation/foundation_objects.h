#pragma once

#include "engine/core/object.h"

namespace potluck::scenes {

// For the start-up scene: the localization, the sound pool and the haptics switch, which all outlive it.
void BuildLastingFoundation(Object& parent);

// For the main scene: the object pools, the back stack and the music.
void BuildMainFoundation(Object& parent);

}  // namespace potluck::scenes
