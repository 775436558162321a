#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/data/asset.h"
#include "foundation/sound/mixers.h"

namespace potluck {

class SfxObject;

// A sound of the game: its clips, of which each play draws one, and how to play them. Times are seconds.
class SfxData : public Asset {
 public:
  enum class ShuffleMode { canRepeat, randomUnique };

  // The asset Sounds/<name>; logs an error and gives none for an unknown name.
  static SfxData* Named(std::string_view name);

  bool rangeVolume = false;
  bool randomPitch = false;
  std::vector<AudioClip> clips;
  std::array<float, 2> volumeRange{1, 1};
  float volume = 1;  // also the ceiling of a fade-in
  std::array<float, 2> pitchRange{1, 1};
  float pitch = 1;
  ShuffleMode shuffleMode = ShuffleMode::canRepeat;
  AudioMixer audioMixer = kSfxMixer;
  float FadeInDuration = 0;
  float FadeOutDuration = 0;
  float TrimHead = 0;
  float TrimTail = 0;
  FIELDS(rangeVolume, randomPitch, clips, volumeRange, volume, pitchRange, pitch, shuffleMode, audioMixer,
         FadeInDuration, FadeOutDuration, TrimHead, TrimTail)

  AudioClip lastPlayedClip;
  std::vector<Ref<SfxObject>> audioObjectsPlaying;

  void OnValidate() override;
  float shortestClipDuration() const;  // how long every play lasts, whichever clip it drew

  // Makes a sound object for one play, and with `play` starts it. None without clips.
  SfxObject* Test(bool play);
  void TestSound() { Test(true); }  // a play with no emitter
  void TestStop();
  void SfxFinished(const SfxObject& sound);

 private:
  const AudioClip& DrawClip() const;
};

}  // namespace potluck
