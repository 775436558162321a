#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace potluck {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle, String };

// One oscillator with its envelope and filter. An instrument is one or more of these sounding together.
// Times are seconds, and a decay is the time to fall by 40 dB.
struct Timbre {
  Wave wave = Wave::Sine;
  float gain = 1;
  float pan = 0;       // -1 left to 1 right
  float room = 0.15f;  // share sent to the reverberation

  float attack = 0.002f;
  float decay = 0.5f;
  float sustain = 0;  // level held after the decay
  float release = 0;  // 0 lets a struck note ring out whatever its written length

  float ratio = 1;  // of the note's frequency
  float hz = 0;     // replaces the note's frequency; for crackle, pops a second
  float sweep = 0;  // semitones away from the note at its start
  float sweepDecay = 0.1f;
  float slide = 0;    // semitones a second
  float vibrato = 0;  // semitones
  float tremolo = 0;  // 0 to 1
  float rate = 5.5f;  // of both, in hertz

  float fm = 0;  // depth of the phase modulation, in radians
  float fmRatio = 1;
  float fmDecay = 1;

  float lowpass = 0;  // hertz; at most one of the three filters is used
  float highpass = 0;
  float bandpass = 0;
  float resonance = 0.7f;
  float open = 0;  // octaves that the filter is away from its frequency at the start
  float openDecay = 0.3f;

  // How long a note that is held for `held` seconds can be heard.
  float AudibleFor(float held) const;
};

struct ScoreNote {
  float start = 0;  // seconds
  float held = 0;   // seconds
  float key = 60;   // semitones; 69 is the A at 440 Hz
  float gain = 1;
  int timbre = 0;  // index into the score's timbres
};

// A sound as notes: what a file in Assets/Sounds/ says. Its README describes the notation.
struct Score {
  std::vector<Timbre> timbres;
  std::vector<ScoreNote> notes;  // by start
  float length = 0;              // seconds; the last notes of a tune ring on past it
};

// Gives the text of the file that a `use` line names, if there is one.
using ScoreLibrary = std::function<std::optional<std::string>(std::string_view name)>;

// Gives no score for a bad text, and then says in `error` which line is wrong and why.
std::optional<Score> ParseScore(std::string_view text, const ScoreLibrary& library, std::string& error);

}  // namespace potluck
