#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class SfxData;
class SfxObject;

// A sound emitter: plays its asset once or in a loop, with a delay, a cool-down and a chance. Times are real seconds.
class SfxController : public Component {
 public:
  // Starting.
  void Play();
  void PlayWith(SfxData* sound);  // replaces soundData, then plays
  void PlayAt(float time);        // that far into the clip, and never delayed
  void Playloop();                // the next repetition: no chance and no cool-down

  // All of this emitter's live sounds.
  void HardStop();
  void ForceFadeOut();
  void PauseUnpause();          // also freezes the delay and the cool-down
  void PauseAll(bool isPause);  // does not
  void MuteAll();
  void UnMuteAll();
  bool isPlaying() const;
  float GetPlayTime(int objId) const;  // 0 when there is no such sound
  void SfxFinished(const SfxObject& sound);

  // Set by the scene.
  SfxData* soundData = nullptr;
  bool keepEmitter = false;  // across scene loads
  bool keepSounds = false;
  bool playOnEnable = false;
  bool playOnDisable = false;
  bool loop = false;
  float delayStart = 0;  // also before each repetition
  float coolDown = 0;
  float chance = 100;         // percent
  bool overrideFade = false;  // use these two fades, not the asset's
  float FadeInDuration = 0;
  float FadeOutDuration = 0;
  Hook OnSfxStart, OnFadeInEnd, OnFadeOutStart, OnSfxEnd;

  bool paused = false;
  bool doneCoolDown = true;
  float shortestClipDuration = 0;
  std::vector<Ref<SfxObject>> sfxFromThisPlayer;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateClipInfo();
  bool AcceptRequest();
  void StartAfterDelay(bool looping);
  void StartPlay(bool looping, float time);
  void ForEachSound(const std::function<void(SfxObject&)>& action);
  void LetGoOfSounds();
  Routine CountDown(float seconds);
  Routine CoolDown();
  Routine Delay(bool looping);
};

}  // namespace potluck
