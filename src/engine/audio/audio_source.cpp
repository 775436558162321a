/*
 * Controls at most one Playback, which the output also shares, so letting go of it here does not
 * cut its sound short.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/playback.h"

namespace potluck {

void AudioSource::Play(float fromSeconds) {
  // Comes before the check, so that Play on a disabled source still ends the earlier sound.
  Stop();
  if (!isActiveAndEnabled()) return;
  playback_ = Playback::Start(clip, mixer, fromSeconds, pitch);
  SetVolume(volume_);
}

void AudioSource::Stop() {
  if (const auto playback = std::exchange(playback_, nullptr)) playback->Stop();
}

void AudioSource::SetPaused(bool paused) {
  if (playback_) playback_->SetPaused(paused);
}

bool AudioSource::isPlaying() const { return playback_ && playback_->isPlaying(); }

float AudioSource::time() const {
  return playback_ ? std::min(static_cast<float>(playback_->Position()), clip.length()) : 0;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  // Muting leaves volume_ alone, so unmuting brings it back.
  if (playback_) playback_->volume = mute_ ? 0 : volume_;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  SetVolume(volume_);
}

}  // namespace potluck
