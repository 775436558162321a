/*
 * Waits for the end of the frame before it reads its fields, so that code which enables the object
 * can still set them in the same frame. A missing registry ends the routine quietly, a missing
 * clip with a warning.
 */
#include "foundation/sound/sfx_table_sound.h"

#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/sound/mixers.h"

namespace potluck {

Routine SFX_Object::PlayAtEndOfFrame() {
  co_await EndOfFrame();
  const DataBase* registry = DataBase::instance;
  if (!Enable || !registry) co_return;
  const AudioClip clip = type == SFX_Type::Character ? ElementOrDefault(registry->sfx_ch, SoundClip_Code).SoundClip
                                                     : ElementOrDefault(registry->sfx_oth, SoundClip_Code).SoundClip;
  if (!clip) co_return Log::Warning("{} has no sound {}", object().name, SoundClip_Code);
  Audio::PlayOnce(clip, kSfxMixer, Volume);
}

}  // namespace potluck
