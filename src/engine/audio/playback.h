#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/performer.h"

namespace potluck {

// One play of a clip. Its position follows the device's real time, whether or not anyone listens; the samples follow
// the position.
class Playback {
 public:
  // Starts it on the current device's output.
  static std::shared_ptr<Playback> Start(const AudioClip& clip, AudioMixer mixer, float position, float pitch);

  Playback(const Score& score, AudioMixer mixer, float position, float pitch);

  float volume = 1;

  double Position() const;  // seconds; runs on past the clip's end
  bool isPlaying() const { return state == State::Playing && Position() < score->length; }
  void SetPaused(bool paused);
  void Stop();

  // For the output.
  void Synchronise();
  void Render(SoundBlock& block);
  bool IsOver() const;

 private:
  enum class State { Playing, Paused, Stopped };

  const Score* score;
  AudioMixer mixer;
  float pitch;
  State state = State::Playing;
  double startPosition;
  double startTime;

  std::optional<Performer> performer;  // only while it can be heard
  float gain = 0;
  float targetGain = 0;
};

}  // namespace potluck
