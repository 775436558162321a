#pragma once

#include "engine/audio/audio_mixer.h"

namespace potluck {

// The two groups that the player can mute.
inline const AudioMixer kSfxMixer{"Sfx"};
inline const AudioMixer kBgmMixer{"Bgm"};

}  // namespace potluck
