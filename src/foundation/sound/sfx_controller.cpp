/*
 * Turns a request into a sound object and keeps hold of it while it lives. A request passes the
 * cool-down and the chance, waits out the delay, then has the asset make a sound, which gets this
 * emitter's settings and is started. The sound reports back through SfxFinished when it ends, and
 * a looping one first calls Playloop for its successor. Stopping or fading empties the list at
 * once, before the sounds themselves have ended.
 */
#include "foundation/sound/sfx_controller.h"

#include "foundation/sound/sfx_data.h"
#include "foundation/sound/sfx_object.h"
#include "foundation/sound/sfx_pooler.h"

namespace potluck {

void SfxController::OnEnable() {
  if (playOnEnable) Play();
  if (keepEmitter) object().SurviveSceneLoads();
}

void SfxController::OnDisable() {
  if (playOnDisable) Play();
  // Comes last, so that a cool-down cut off by disabling can't leave the emitter refusing every
  // later request.
  doneCoolDown = true;
}

void SfxController::UpdateClipInfo() {
  if (soundData) shortestClipDuration = soundData->shortestClipDuration();
  for (float* seconds : {&delayStart, &FadeInDuration, &FadeOutDuration}) *seconds = std::max(*seconds, 0.f);
  // Fades of 1.5 and 1 seconds don't fit into a clip of 2, so both become 0; fades of 1 and 1 just
  // fit. A length of 0, as when there are no clips, leaves them alone.
  if (shortestClipDuration <= 0 || shortestClipDuration >= FadeInDuration + FadeOutDuration) return;
  FadeInDuration = FadeOutDuration = 0;
  Log::Error("FadeInDuration + FadeOutDuration is longer than Clip length, reset to 0");
}

void SfxController::Play() {
  if (AcceptRequest()) StartAfterDelay(false);
}

void SfxController::PlayWith(SfxData* sound) {
  soundData = sound;
  Play();
}

void SfxController::PlayAt(float time) {
  if (AcceptRequest()) StartPlay(false, time);
}

void SfxController::Playloop() {
  UpdateClipInfo();
  StartAfterDelay(true);
}

// Applies the cool-down and the chance, and starts the next cool-down for a request that passes.
bool SfxController::AcceptRequest() {
  UpdateClipInfo();
  if (!doneCoolDown || chance < Random::Range(0, 100)) return false;
  if (coolDown > 0) StartRoutine(CoolDown());
  return true;
}

void SfxController::StartAfterDelay(bool looping) {
  if (delayStart <= 0) return StartPlay(looping, 0);
  StartRoutine(Delay(looping));
}

void SfxController::StartPlay(bool looping, float time) {
  // Made but not started: Test resets the controller, loop and fade fields, and PlayOneShot reads
  // them, so they have to be set between the two.
  SfxObject* sound = soundData ? soundData->Test(false) : nullptr;
  if (!sound) return;
  sfxFromThisPlayer.emplace_back(sound);
  sound->controller = this;
  sound->looping = looping;
  sound->loop = loop;
  if (overrideFade) {
    sound->fadeInDuration = FadeInDuration;
    sound->fadeOutDuration = FadeOutDuration;
  }
  if (keepSounds && !SfxPooler::instance) sound->object().SurviveSceneLoads();  // pooled ones survive anyway
  // A positive time counts from the start of the clip itself; without one, the sound starts after
  // the asset's trimmed head.
  time > 0 ? sound->PlayOneShot(time) : sound->PlayOneShot();
}

// Counts frame by frame, not in one wait, so that paused can hold the count and let it go on with
// what is left.
Routine SfxController::CountDown(float seconds) {
  while (seconds > 0) {
    if (!paused) seconds -= Time::UnscaledDelta();
    co_await EndOfFrame();
  }
}

Routine SfxController::CoolDown() {
  doneCoolDown = false;
  co_await CountDown(coolDown);
  doneCoolDown = true;
}

Routine SfxController::Delay(bool looping) {
  co_await CountDown(delayStart);
  StartPlay(looping, 0);
}

// Stopping the routines also cancels a sound still waiting for its delay. It ends the cool-down
// too, before that could set doneCoolDown again, hence the line after it.
void SfxController::HardStop() {
  StopAllRoutines();
  doneCoolDown = true;
  ForEachSound(&SfxObject::ForceStop);
  LetGoOfSounds();
}

// The sounds fade on by themselves, but isPlaying is already false, so a new play may overlap the
// fade.
void SfxController::ForceFadeOut() {
  ForEachSound(&SfxObject::ForceFadeOut);
  LetGoOfSounds();
}

void SfxController::PauseUnpause() {
  if (!isPlaying()) return;
  paused = !paused;
  PauseAll(paused);
}

void SfxController::PauseAll(bool isPause) {
  ForEachSound([isPause](SfxObject& sound) { sound.PauseUnpause(isPause); });
}

void SfxController::MuteAll() { ForEachSound(&SfxObject::MuteThis); }
void SfxController::UnMuteAll() { ForEachSound(&SfxObject::UnMuteThis); }

// Over a copy of the list, since a sound may raise a hook that plays another.
void SfxController::ForEachSound(const std::function<void(SfxObject&)>& action) {
  UpdateClipInfo();
  for (SfxObject* sound : std::vector(sfxFromThisPlayer)) {
    if (sound) action(*sound);
  }
}

void SfxController::LetGoOfSounds() {
  sfxFromThisPlayer.clear();
  if (soundData) soundData->audioObjectsPlaying.clear();
}

// References to destroyed sounds don't count, and neither does a play still in its delay.
bool SfxController::isPlaying() const { return std::ranges::any_of(sfxFromThisPlayer, &Ref<SfxObject>::get); }

float SfxController::GetPlayTime(int objId) const {
  const SfxObject* sound = ElementOrDefault(sfxFromThisPlayer, objId);
  return sound ? sound->time() : 0;
}

void SfxController::SfxFinished(const SfxObject& sound) { RemoveFirst(sfxFromThisPlayer, &sound); }

}  // namespace potluck
