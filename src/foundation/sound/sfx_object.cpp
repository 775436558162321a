/*
 * Takes one play through its states with a routine that steps once a frame. PlayOneShot sets the
 * first state and starts the routine; the steps move the volume and currentLifeTime and choose the
 * next state. Stopping from outside only changes the state, and the routine notices, asks for a
 * repetition if one is due, and calls Finish. Finish tells the asset and the emitter, then makes
 * the object idle again or destroys it. Prepare must come before each play.
 */
#include "foundation/sound/sfx_object.h"

#include "engine/audio/audio_source.h"
#include "foundation/sound/sfx_controller.h"
#include "foundation/sound/sfx_data.h"
#include "foundation/sound/sfx_pooler.h"

namespace potluck {
namespace {

// A fade moves once a frame, by as much as would complete it at 100 frames a second.
float FadeRate(float volume, float duration) { return volume / (duration / 0.01f); }

}  // namespace

SfxObject& SfxObject::Create(Object* parent) {
  const Object& root = BuildObject(std::string(kIdleName), parent, [](Object& object) {
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    object.AddComponent<SfxObject>().source = source;
  });
  return *root.GetComponent<SfxObject>();
}

void SfxObject::Prepare(SfxData& asset) {
  data = &asset;
  controller = nullptr;
  paused = loop = looping = false;
  fadeInDuration = asset.FadeInDuration;
  fadeOutDuration = asset.FadeOutDuration;
  // The object may have been muted during its last play.
  UnMuteThis();
}

void SfxObject::PlayOneShot() { PlayOneShot(data->TrimHead); }

void SfxObject::PlayOneShot(float fromSeconds) {
  // An idle object is inactive, so it is switched on before its source plays and its routine
  // starts.
  object().SetActive(true);
  const bool fadesIn = !looping && fadeInDuration > 0;
  currentState = fadesIn ? SfxObjectState::fadingIn : SfxObjectState::playing;
  // A play that starts late still ends where the clip does.
  currentLifeTime = std::max(0.f, fromSeconds - data->TrimHead);
  // With a trimmed head of 0.5, a start at 2 gives a life time of 1.5. That is past a fade-in of 1
  // second, so the sound begins at full volume.
  source->SetVolume(fadesIn && currentLifeTime < fadeInDuration ? 0 : volume);
  source->Play(fromSeconds);
  Announce(&SfxController::OnSfxStart, fadesIn ? "Start Fading in Sfx" : "Start Playing Sfx");
  StartRoutine(LifeCycleCountDown());
}

// Runs on for up to one frame past the end, so that a last step can see that the time is up and
// mark the play finished. Pausing skips the steps, which holds the life time still.
Routine SfxObject::LifeCycleCountDown() {
  do {
    if (!paused) Step();
    co_await EndOfFrame();
  } while (isSounding() && currentLifeTime < data->shortestClipDuration() + Time::UnscaledDelta());

  // The repetition is a new sound object. Without a delay it joins the emitter's list before this
  // one leaves, so isPlaying doesn't drop to false between the two.
  if (loop && controller) controller->Playloop();
  Announce(&SfxController::OnSfxEnd, "OnSfxEnd");
  OnClipFinished(false);
}

bool SfxObject::isSounding() const {
  return currentState != SfxObjectState::inactive && currentState != SfxObjectState::finished;
}

void SfxObject::Step() {
  switch (currentState) {
    case SfxObjectState::fadingIn: StepFadeIn(); break;
    case SfxObjectState::playing: StepPlay(); break;
    case SfxObjectState::fadingOut: StepFadeOut(); break;
    default: return;
  }
  currentLifeTime += Time::UnscaledDelta();
}

void SfxObject::StepFadeIn() {
  if (currentLifeTime < fadeInDuration) {
    // A volume of 1 and a fade of 0.5 seconds give 0.02 a frame, or 50 frames to the top.
    return source->SetVolume(std::min(source->volume() + FadeRate(volume, fadeInDuration), data->volume));
  }
  currentState = SfxObjectState::playing;
  Announce(&SfxController::OnFadeInEnd, "OnFadeInEnd");
}

void SfxObject::StepPlay() {
  // A play of 3 seconds with a fade-out of 0.5 starts fading at 2.5.
  if (currentLifeTime < data->shortestClipDuration() - fadeOutDuration) return;
  fadeOutDuration > 0 ? StartFadeOut() : MarkFinished();
}

void SfxObject::StepFadeOut() {
  if (currentLifeTime >= data->shortestClipDuration() || source->volume() <= 0) return MarkFinished();
  source->SetVolume(source->volume() - FadeRate(volume, fadeOutDuration));
}

void SfxObject::StartFadeOut() {
  currentState = SfxObjectState::fadingOut;
  Announce(&SfxController::OnFadeOutStart, "OnFadeOutStart");
}

void SfxObject::MarkFinished() {
  currentState = SfxObjectState::finished;
  currentLifeTime = data->shortestClipDuration();
}

// Clearing loop prevents a repetition. The routine sees the finished state at its next check, even
// when paused, and does the rest, including the OnSfxEnd hook.
void SfxObject::ForceStop() {
  loop = false;
  MarkFinished();
}

void SfxObject::ForceFadeOut() {
  // Nothing would resume a paused one: its emitter lets go of it now.
  if (paused || fadeOutDuration <= 0) return ForceStop();
  loop = false;
  // Moves the clock to where the fade-out would begin, so that the fade gets its whole duration
  // however early it was asked for.
  currentLifeTime = data->shortestClipDuration() - fadeOutDuration;
  StartFadeOut();
}

void SfxObject::PauseUnpause(bool isPause) {
  paused = isPause;
  source->SetPaused(isPause);
}

void SfxObject::MuteThis() { source->SetMute(true); }
void SfxObject::UnMuteThis() { source->SetMute(false); }
float SfxObject::time() const { return source->time(); }

void SfxObject::OnClipFinished(bool deleteNextFrame) {
  Trace("OnClipFinished");
  if (!deleteNextFrame) return Finish();
  StartRoutine(FinishAtEndOfFrame());
}

Routine SfxObject::FinishAtEndOfFrame() {
  co_await EndOfFrame();
  Finish();
}

void SfxObject::Finish() {
  currentState = SfxObjectState::finished;
  if (data) data->SfxFinished(*this);
  if (controller) controller->SfxFinished(*this);
  // Only an object that the pooler lists is kept for another play; one created without a pooler is
  // destroyed.
  if (!SfxPooler::instance || !Contains(SfxPooler::instance->readyList, this)) return object().Destroy();
  object().name = kIdleName;
  object().SetActive(false);
}

// A play started by the asset itself has no emitter, and so no hooks to raise.
void SfxObject::Announce(Hook SfxController::* hook, std::string_view moment) const {
  Trace(moment);
  if (controller) (*controller.*hook)();
}

void SfxObject::Trace(std::string_view line) const {
  if (debugMode) Log::Info(line);
}

}  // namespace potluck
