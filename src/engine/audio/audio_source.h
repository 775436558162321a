#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace potluck {

class Playback;

// Plays one clip at a time, in real time, and stops when it is disabled.
class AudioSource : public Component {
 public:
  // Read by Play.
  AudioClip clip;
  AudioMixer mixer;
  float pitch = 1;  // also the speed

  void Play(float fromSeconds = 0);
  void Stop();
  void SetPaused(bool paused);
  bool isPlaying() const;
  float time() const;  // seconds into the clip; 0 when stopped

  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0 to 1
  bool mute() const { return mute_; }
  void SetMute(bool mute);

 private:
  void OnDisable() override { Stop(); }

  std::shared_ptr<Playback> playback_;
  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace potluck
