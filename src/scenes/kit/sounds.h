// Sounds for scene builders, by the names of the assets in Assets/Data/Sounds/.
#pragma once

#include <string_view>

#include "engine/core/callback.h"

namespace potluck {
class Object;
class SfxController;
}  // namespace potluck

namespace potluck::kit {

// A listener that plays the sound to its end, whatever becomes of the page meanwhile.
//   chest.onOpened.Wire(kit::Sound("chest"));
Callback<> Sound(std::string_view name);

// Adds an emitter, for a sound that is looped, stopped or handed to a component.
//   tool.sfxController = kit::Emitter(object, "chop");
SfxController& Emitter(Object& object, std::string_view name);

// Plays the sound whenever the object is activated.
SfxController& SoundOnEnable(Object& object, std::string_view name);

}  // namespace potluck::kit
