/*
 * Finds sounds by name and turns them into a callback or an emitter component on an object.
 */
#include "scenes/kit/sounds.h"

#include "foundation/sound/sfx_controller.h"
#include "foundation/sound/sfx_data.h"

namespace potluck::kit {

Callback<> Sound(std::string_view name) {
  SfxData* sound = SfxData::Named(name);
  // A name that finds nothing gives an empty callback, so the lambda never holds null.
  if (!sound) return nullptr;
  return [sound] { sound->TestSound(); };
}

SfxController& Emitter(Object& object, std::string_view name) {
  auto& emitter = object.AddComponent<SfxController>();
  emitter.soundData = SfxData::Named(name);
  return emitter;
}

SfxController& SoundOnEnable(Object& object, std::string_view name) {
  SfxController& emitter = Emitter(object, name);
  emitter.playOnEnable = true;
  return emitter;
}

}  // namespace potluck::kit
