#pragma once

#include "engine/audio/audio_mixer.h"

namespace potluck {

// The two groups that the player can mute.
inline const AudioMixer kSfxMixer{"Sfx"};
inline const AudioMixer kBgmMixer{"Bgm"};

// The preferences that hold their volumes, in decibels. Any volume but the muted one counts as full.
inline constexpr char kSfxVolumeKey[] = "Sfx_Volume";
inline constexpr char kBgmVolumeKey[] = "Bgm_Volume";
inline constexpr int kMutedVolume = -80;

}  // namespace potluck
