#pragma once

#include "engine/core/core.h"

namespace potluck {

// Plays one clip of the registry's sound tables whenever it is enabled.
class SFX_Object : public Component {
 public:
  enum class SFX_Type { Character, Other };

  bool Enable = false;
  SFX_Type type = SFX_Type::Character;
  float Volume = 0.5f;
  int SoundClip_Code = 0;  // index into the table of `type`; read at the end of the frame

 private:
  void OnEnable() override { StartRoutine(PlayAtEndOfFrame()); }
  Routine PlayAtEndOfFrame();
};

}  // namespace potluck
