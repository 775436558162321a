#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The musical words of a sound file: note names, chord names and the degrees of a chord.
namespace potluck {

struct Chord {
  int root = 0;  // semitones above C
  int third = 4;
  int fifth = 7;
  int seventh = 0;  // the fourth note, if it has one

  // The key of a degree such as "1", "5," (an octave down) or "3'" (up), with the root in the octave from `low`.
  std::optional<int> Degree(std::string_view word, int low) const;
  // All of its notes within the octave from `low`, ascending, so that one chord moves smoothly to the next.
  std::vector<int> Voicing(int low) const;
};

// "C4" is 60; sharps and flats are written "F#3" and "Bb5".
std::optional<int> ParseKey(std::string_view word);
// "C", "F#m", "G7", "Bbmaj7" and so on.
std::optional<Chord> ParseChord(std::string_view word);

}  // namespace potluck
