/*
 * Starts a voice for each note that is due before the block's end, renders the voices and drops
 * those that are over. `next` only moves forward, so the score's notes must be sorted by start.
 */
#include "engine/audio/performer.h"

#include <algorithm>

namespace potluck {

Performer::Performer(const Score& score, double position) : score(&score), position(position) {}

void Performer::Render(SoundBlock& block, float volume, float speed) {
  double blockEnd = position + kBlockSeconds * speed;
  // A sound that has ended waits for its playback to be dropped at no cost.
  if (IsOver()) {
    position = blockEnd;
    return;
  }
  for (; next < score->notes.size() && score->notes[next].start < blockEnd; ++next) {
    const ScoreNote& note = score->notes[next];
    // Above 0 only for notes that began before this position, as when starting mid-tune; those
    // already over are not kept.
    float age = std::max(0.f, static_cast<float>(position - note.start));
    Voice voice(score->timbres[note.timbre], note, age, static_cast<uint32_t>(next) + 1);
    if (!voice.IsOver()) voices.push_back(std::move(voice));
  }
  for (Voice& voice : voices) voice.Render(block, volume, speed);
  std::erase_if(voices, [](const Voice& voice) { return voice.IsOver(); });
  position = blockEnd;
}

}  // namespace potluck
