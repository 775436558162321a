/*
 * Loads scores on first use and keeps them per device, by path. Playbacks hold pointers to these
 * scores, which works because a std::map does not move its entries when others are added.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/score.h"
#include "engine/core/device.h"
#include "engine/core/per_device.h"
#include "engine/data/record.h"

namespace potluck {
namespace {

const PerDevice<std::map<std::string, Score>> scores;

std::optional<std::string> ReadSoundFile(std::string_view path) {
  return App::Assets().Read(Format("Sounds/{}.sound", path));
}

std::optional<std::string> ReadInstruments(std::string_view name) {
  return ReadSoundFile(Format("Instruments/{}", name));
}

Score LoadScore(const std::string& path) {
  if (path.empty()) return {};
  std::string error = "no such file";
  const auto text = ReadSoundFile(path);
  // The preset error stands if there is no text to parse; otherwise ParseScore replaces it on
  // failure.
  if (auto score = text ? ParseScore(*text, ReadInstruments, error) : std::nullopt) return std::move(*score);
  Log::Error("Sounds/{}.sound: {}", path, error);
  return {};
}

}  // namespace

const Score& AudioClip::score() const {
  const auto [entry, isNew] = scores->try_emplace(path);
  // A failed load leaves its empty score in the map, so it is neither retried nor logged again.
  if (isNew) entry->second = LoadScore(path);
  return entry->second;
}

float AudioClip::length() const { return score().length; }

Json EncodeJson(const AudioClip& clip) { return clip.path; }
bool DecodeJson(const Json& json, AudioClip& clip) { return DecodeJson(json, clip.path); }

}  // namespace potluck
