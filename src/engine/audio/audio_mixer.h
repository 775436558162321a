#pragma once

#include <string>

namespace potluck {

class Json;

// A group of sounds that share one volume, known by its name. Every device has its own volumes.
struct AudioMixer {
  static constexpr float kSilence = -80;  // decibels

  float volume() const;  // decibels; 0 until it is set
  void SetVolume(float decibels) const;
  float gain() const;  // the volume as a factor

  bool operator==(const AudioMixer&) const = default;

  std::string name;
};

Json EncodeJson(const AudioMixer& mixer);
bool DecodeJson(const Json& json, AudioMixer& mixer);

}  // namespace potluck
