/*
 * Holds a sound's settings and makes one sound object for each play. Test takes an object from the
 * pooler, or creates one if there is no pooler, clears it of its last play, and gives it a clip,
 * volume, mixer and pitch. The object stays in audioObjectsPlaying until it reports its end or the
 * list is cleared.
 */
#include "foundation/sound/sfx_data.h"

#include "engine/audio/audio_source.h"
#include "foundation/sound/sfx_object.h"
#include "foundation/sound/sfx_pooler.h"

namespace potluck {
namespace {

constexpr int kMostDraws = 20;

float DrawFrom(std::array<float, 2> range) { return Random::Range(range[0], range[1]); }

}  // namespace

REGISTER_ASSET(SfxData);

SfxData* SfxData::Named(std::string_view name) { return LoadAsset<SfxData>(Format("Sounds/{}", name)); }

void SfxData::OnValidate() {
  for (float* seconds : {&FadeInDuration, &FadeOutDuration, &TrimHead, &TrimTail}) *seconds = std::max(*seconds, 0.f);
}

// Not worked out on loading: the import tool loads sounds too, and has no device to read their clips with.
float SfxData::shortestClipDuration() const {
  if (clips.empty() || !clips[0]) return 0;
  // Clips of 3 and 2 seconds with trims of 0.2 and 0.3 give 2 - 0.5 = 1.5, so the longer clip is
  // cut short too.
  return std::ranges::min_element(clips, {}, &AudioClip::length)->length() - TrimHead - TrimTail;
}

SfxObject* SfxData::Test(bool play) {
  if (clips.empty()) {
    Log::Error("No clip is attached to this Sound Object");
    return nullptr;
  }
  if (shortestClipDuration() < 0)
    Log::Warning("Trim head + Trim tail is longer than clip length, please check {}", assetName());
  SfxObject& sound = SfxPooler::instance ? SfxPooler::instance->Fetch() : SfxObject::Create(nullptr);
  sound.object().name = Format("SFX - {}", assetName());
  sound.Prepare(*this);
  sound.volume = rangeVolume ? DrawFrom(volumeRange) : volume;
  sound.AS().clip = lastPlayedClip = DrawClip();
  sound.AS().mixer = audioMixer;
  sound.AS().pitch = randomPitch ? DrawFrom(pitchRange) : pitch;
  audioObjectsPlaying.emplace_back(sound);
  if (play) sound.PlayOneShot();
  return &sound;
}

const AudioClip& SfxData::DrawClip() const {
  const bool mayRepeat = shuffleMode == ShuffleMode::canRepeat || clips.size() == 1;
  // Draws again while the clip is the last one played. The limit ends the search when every entry
  // is the same clip, and accepts a repeat.
  for (int draw = 1;; ++draw) {
    const AudioClip& clip = clips[Random::Range(0, Count(clips))];
    if (mayRepeat || clip != lastPlayedClip || draw == kMostDraws) return clip;
  }
}

void SfxData::TestStop() {
  // The list is emptied before the loop, so the sounds, which remove themselves from it as they
  // finish, don't change what is being walked.
  for (SfxObject* sound : std::exchange(audioObjectsPlaying, {})) {
    if (sound) sound->OnClipFinished(true);
  }
}

void SfxData::SfxFinished(const SfxObject& sound) { RemoveFirst(audioObjectsPlaying, &sound); }

}  // namespace potluck
