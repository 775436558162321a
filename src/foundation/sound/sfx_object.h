#pragma once

#include "engine/core/core.h"

namespace potluck {

class AudioSource;
class SfxController;
class SfxData;

// One play of a sound: an audio source taken, frame by frame and in real time, through fade-in, play and fade-out.
class SfxObject : public Component {
 public:
  enum class SfxObjectState { inactive, fadingIn, playing, fadingOut, finished };
  static constexpr std::string_view kIdleName = "Sfx Object - Ready to use";

  // An idle one, with its audio source.
  static SfxObject& Create(Object* parent);
  // Forgets all of the last play and takes the asset's fades.
  void Prepare(SfxData& asset);

  void PlayOneShot();  // from the asset's trimmed head
  void PlayOneShot(float fromSeconds);
  void ForceStop();
  void ForceFadeOut();
  void PauseUnpause(bool isPause);
  void MuteThis();
  void UnMuteThis();
  void OnClipFinished(bool deleteNextFrame);
  void Finish();

  float time() const;  // seconds into the clip
  AudioSource& AS() const { return *source; }

  bool debugMode = false;
  bool paused = false;
  SfxObjectState currentState = SfxObjectState::inactive;
  SfxData* data = nullptr;
  Ref<SfxController> controller;
  bool loop = false;     // asks the emitter for a repetition at its end
  bool looping = false;  // is such a repetition, and so does not fade in
  float volume = 1;
  float fadeInDuration = 0;  // seconds
  float fadeOutDuration = 0;
  float currentLifeTime = 0;

 private:
  Routine LifeCycleCountDown();
  Routine FinishAtEndOfFrame();
  bool isSounding() const;
  void Step();
  void StepFadeIn();
  void StepPlay();
  void StepFadeOut();
  void StartFadeOut();
  void MarkFinished();
  void Announce(Hook SfxController::* hook, std::string_view moment) const;
  void Trace(std::string_view line) const;

  Ref<AudioSource> source;
};

}  // namespace potluck
