/*
 * Keeps volumes by mixer name, so mixers of equal name share one on each device.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <map>

#include "engine/core/per_device.h"
#include "engine/data/record.h"

namespace potluck {
namespace {

const PerDevice<std::map<std::string, float>> volumes;

}  // namespace

float AudioMixer::volume() const { return (*volumes)[name]; }
void AudioMixer::SetVolume(float decibels) const { (*volumes)[name] = std::clamp(decibels, kSilence, 20.f); }
// 20 dB gives 10, -20 dB gives 0.1, and the lowest volume gives exactly 0 instead of 0.0001.
float AudioMixer::gain() const { return volume() <= kSilence ? 0 : std::pow(10.f, volume() / 20); }

Json EncodeJson(const AudioMixer& mixer) { return mixer.name; }
bool DecodeJson(const Json& json, AudioMixer& mixer) { return DecodeJson(json, mixer.name); }

}  // namespace potluck
