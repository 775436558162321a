#pragma once

#include <string>
#include <utility>

namespace potluck {

class Json;
struct Score;

// A sound, by its path under Assets/Sounds without the ".sound": "Effects/chop". An empty one is no sound.
struct AudioClip {
  AudioClip() = default;
  AudioClip(std::string path) : path(std::move(path)) {}
  AudioClip(const char* path) : path(path) {}

  // Read once per device. A missing or damaged file is reported then, and is a silence of no length.
  const Score& score() const;
  float length() const;  // seconds

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const AudioClip&) const = default;

  std::string path;
};

Json EncodeJson(const AudioClip& clip);
bool DecodeJson(const Json& json, AudioClip& clip);

}  // namespace potluck
