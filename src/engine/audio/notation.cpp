/*
 * Turns note names, chord names and chord degrees into key numbers, twelve to the octave. Both
 * parsers take the pitch off the front of the word and then require the rest to match in full, so
 * stray characters give no result.
 */
#include "engine/audio/notation.h"

#include <algorithm>

namespace potluck {
namespace {

constexpr int kOctave = 12;

struct ChordQuality {
  std::string_view suffix;
  int third, fifth, seventh;
};

constexpr ChordQuality kQualities[] = {
    {"", 4, 7, 0},      {"m", 3, 7, 0}, {"7", 4, 7, 10},  {"m7", 3, 7, 10},
    {"maj7", 4, 7, 11}, {"6", 4, 7, 9}, {"sus", 5, 7, 0}, {"dim", 3, 6, 9},
};

// Takes a letter and its accidental off the front of `word` and gives their semitones above C.
std::optional<int> TakePitch(std::string_view& word) {
  // A letter's place in the string is its semitone: D is at 2, F at 5, B at 11.
  size_t letter = word.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(word[0]);
  if (letter == std::string_view::npos) return std::nullopt;
  word.remove_prefix(1);
  int accidental = word.starts_with('#') - word.starts_with('b');
  if (accidental != 0) word.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

// The second remainder is needed because the first can be negative: from 48, pitch 7 gives -41,
// then -5, then 7, so key 55.
int LowestKeyFrom(int low, int pitch) { return low + ((pitch - low) % kOctave + kOctave) % kOctave; }

}  // namespace

std::optional<int> Chord::Degree(std::string_view word, int low) const {
  if (word.empty() || word[0] < '1' || word[0] > '8') return std::nullopt;
  const int intervals[] = {0, 2, third, 5, fifth, 9, seventh != 0 ? seventh : 10, kOctave};
  // For an A minor chord from 48 the root is 57, so "5," is 57 + 7 - 12 = 52.
  int key = LowestKeyFrom(low, root) + intervals[word[0] - '1'];
  for (char mark : word.substr(1)) {
    if (mark != '\'' && mark != ',') return std::nullopt;
    key += mark == ',' ? -kOctave : kOctave;
  }
  return key;
}

std::vector<int> Chord::Voicing(int low) const {
  std::vector<int> keys = {0, third, fifth};
  if (seventh != 0) keys.push_back(seventh);
  // Each note is placed on its own, which may invert the chord: G from 48 becomes 50, 55, 59, with
  // D lowest.
  for (int& key : keys) key = LowestKeyFrom(low, root + key);
  std::ranges::sort(keys);
  return keys;
}

std::optional<int> ParseKey(std::string_view word) {
  auto pitch = TakePitch(word);
  if (!pitch || word.size() != 1 || word[0] < '0' || word[0] > '8') return std::nullopt;
  return *pitch + (word[0] - '0' + 1) * kOctave;
}

std::optional<Chord> ParseChord(std::string_view word) {
  auto root = TakePitch(word);
  auto quality = std::ranges::find(kQualities, word, &ChordQuality::suffix);
  if (!root || quality == std::end(kQualities)) return std::nullopt;
  return Chord{*root, quality->third, quality->fifth, quality->seventh};
}

}  // namespace potluck
