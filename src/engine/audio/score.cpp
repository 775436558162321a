/*
 * Reads the text of a sound file into timed notes and the timbres that they name by index. Lines
 * take effect in order, so instruments, patterns, chords and the meter must stand above the tracks
 * that need them. A `use` line runs another file through the same reader, adding to the same
 * state. Tracks move a cursor counted in steps, and become seconds as their notes are written;
 * Finish then sorts the notes and settles the length. The first bad line ends the reading.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

#include "engine/audio/notation.h"
#include "engine/core/strings.h"

namespace potluck {
namespace {

using Words = std::span<const std::string_view>;

constexpr float kAccent = 1.35f;
constexpr float kSoft = 0.55f;
constexpr int kDrumKey = 60;
constexpr size_t kMostNotes = 50'000;  // turns a slip in a repeat count into an error

// The settings of the `sound` line.
struct Meter {
  float step = 0.05f;  // seconds, unless there is a tempo
  float tempo = 0;     // beats a minute
  float beat = 2;      // steps
  float bar = 8;       // steps
  float swing = 0;     // share of a step by which every second one is late
  float gain = 1;
  float length = 0;  // seconds

  // A tempo of 120 with 2 steps to the beat gives 60 / 240 = 0.25 seconds.
  float StepSeconds() const { return tempo > 0 ? 60 / (tempo * beat) : step; }
  float SecondsAt(float steps) const {
    float withinPair = std::fmod(steps, 2.f);
    // The delay grows from 0 at an even step to the full swing at the odd one and shrinks again,
    // so time never jumps. With a swing of 0.2, step 1 falls at 1.2, step 1.5 at 1.6 and step 2 at
    // 2.
    return (steps + swing * (1 - std::abs(withinPair - 1))) * StepSeconds();
  }
};

// The settings of a `track` or `loop` line.
struct Track {
  float gain = 1;
  float transpose = 0;  // semitones
  float low = 48;       // the key from which chords and their degrees are built
  float gate = 0.9f;    // share of its steps for which a note is held
  float strum = 0;      // seconds between the notes of a chord
  float from = 0;       // bars
  float to = 0;         // bars; 0 is the end
};

// A name in the file and the float member that it sets, so that one ReadSettings serves every
// table.
template <class T>
using Setting = std::pair<std::string_view, float T::*>;

constexpr Setting<Meter> kMeterSettings[] = {
    {"step", &Meter::step},   {"tempo", &Meter::tempo}, {"beat", &Meter::beat},     {"bar", &Meter::bar},
    {"swing", &Meter::swing}, {"gain", &Meter::gain},   {"length", &Meter::length},
};

constexpr Setting<Track> kTrackSettings[] = {
    {"gain", &Track::gain},   {"transpose", &Track::transpose}, {"low", &Track::low}, {"gate", &Track::gate},
    {"strum", &Track::strum}, {"from", &Track::from},           {"to", &Track::to},
};

constexpr Setting<Timbre> kTimbreSettings[] = {
    {"gain", &Timbre::gain},
    {"pan", &Timbre::pan},
    {"room", &Timbre::room},
    {"attack", &Timbre::attack},
    {"decay", &Timbre::decay},
    {"sustain", &Timbre::sustain},
    {"release", &Timbre::release},
    {"ratio", &Timbre::ratio},
    {"hz", &Timbre::hz},
    {"sweep", &Timbre::sweep},
    {"sweepDecay", &Timbre::sweepDecay},
    {"slide", &Timbre::slide},
    {"vibrato", &Timbre::vibrato},
    {"tremolo", &Timbre::tremolo},
    {"rate", &Timbre::rate},
    {"fm", &Timbre::fm},
    {"fmRatio", &Timbre::fmRatio},
    {"fmDecay", &Timbre::fmDecay},
    {"lowpass", &Timbre::lowpass},
    {"highpass", &Timbre::highpass},
    {"bandpass", &Timbre::bandpass},
    {"resonance", &Timbre::resonance},
    {"open", &Timbre::open},
    {"openDecay", &Timbre::openDecay},
};

constexpr std::pair<std::string_view, Wave> kWaves[] = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},       {"square", Wave::Square},
    {"noise", Wave::Noise}, {"crackle", Wave::Crackle},   {"string", Wave::String},
};

template <class Table>
auto* Lookup(const Table& table, std::string_view name) {
  auto row = std::ranges::find_if(table, [&](const auto& entry) { return entry.first == name; });
  return row == std::end(table) ? nullptr : &row->second;
}

// Takes the text before the first `separator` off the front of `text`, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  std::string_view head = text.substr(0, text.find(separator));
  // Without a separator the head is the whole text and nothing remains, which callers read as "no
  // count" or "no length".
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

std::vector<std::string_view> WordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  if (line.ends_with('\r')) line.remove_suffix(1);
  // A '#' starts a comment only where a word would start, so the sharp in "F#3" is kept.
  while (!line.empty() && line[0] != '#') {
    if (auto word = TakeUntil(line, ' '); !word.empty()) words.push_back(word);
  }
  return words;
}

// Reads the lines of a sound file into a score. Every step gives false once it has set `error`.
class ScoreReader {
 public:
  ScoreReader(const ScoreLibrary& library, std::string& error) : library(library), error(error) {}

  bool ReadText(std::string_view text) {
    for (int number = 1; !text.empty(); ++number) {
      auto words = WordsOf(TakeUntil(text, '\n'));
      if (words.empty() || ReadLine(words[0], Words(words).subspan(1))) continue;
      error = "line " + std::to_string(number) + ": " + error;
      return false;
    }
    return true;
  }

  Score Finish() && {
    // Performer stops at the first note that is not yet due, so one out of order would hold up
    // those behind it.
    std::ranges::sort(score.notes, {},
                      [](const ScoreNote& note) { return std::tie(note.start, note.timbre, note.key); });
    // An explicit length wins, then the bars of chords. With neither, the length runs to the end
    // of the last audible note.
    score.length = meter.length > 0 ? meter.length : meter.SecondsAt(TuneSteps());
    if (score.length > 0) return std::move(score);
    for (const ScoreNote& note : score.notes) {
      score.length = std::max(score.length, note.start + score.timbres[note.timbre].AudibleFor(note.held));
    }
    return std::move(score);
  }

 private:
  // A track while it is being written out.
  struct Cursor {
    Track track;
    std::span<const int> timbres;
    float step = 0;
  };

  bool Fail(std::string_view problem, std::string_view word) {
    error = std::string(problem) + " '" + std::string(word) + "'";
    return false;
  }

  bool ReadLine(std::string_view command, Words rest) {
    // Past this check rest[0] exists for every command.
    if (rest.empty()) return Fail("nothing follows", command);
    if (command == "use") return Use(rest[0]);
    if (command == "sound") return ReadMeter(rest);
    if (command == "instrument") return ReadInstrument(rest[0], rest.subspan(1));
    if (command == "chords") return ReadChords(rest);
    if (command == "pattern") return ReadPattern(rest[0], rest.subspan(1));
    if (command == "track" || command == "loop") return ReadTrack(rest[0], rest.subspan(1), command == "loop");
    return Fail("unknown command", command);
  }

  bool Use(std::string_view name) {
    if (std::ranges::count(used, name) > 0) return Fail("second use of", name);
    // Noted before the file is read, so that files which use each other end in an error and not in
    // endless recursion.
    used.emplace_back(name);
    // This text is gone when the function returns, so whatever outlives a line is stored as a copy
    // and not as a view.
    auto text = library(name);
    if (!text) return Fail("no such file", name);
    if (ReadText(*text)) return true;
    error = "in " + std::string(name) + ", " + error;
    return false;
  }

  template <class T, class Table>
  bool ReadSettings(Words words, const Table& table, T& target) {
    for (std::string_view word : words) {
      std::string_view text = word;
      auto* member = Lookup(table, TakeUntil(text, '='));
      // A value may be a key name, so "low=C3" means 48; anything else has to be a finite number.
      auto key = ParseKey(text);
      auto value = key ? static_cast<float>(*key) : ParseFloat(text);
      if (!member || !value || !std::isfinite(*value)) return Fail("bad setting", word);
      // Lookup gives a pointer to the table's member pointer, hence the two stars.
      target.** member = *value;
    }
    return true;
  }

  bool ReadMeter(Words words) {
    // Changes just the settings named. Notes are timed when their track is read, so a later
    // `sound` line does not move them, though Finish measures the chords by the final meter.
    if (!ReadSettings(words, kMeterSettings, meter)) return false;
    return (meter.step > 0 && meter.beat > 0 && meter.bar > 0) || Fail("step, beat and bar must be above", "0");
  }

  bool ReadInstrument(std::string_view name, Words words) {
    const Wave* wave = words.empty() ? nullptr : Lookup(kWaves, words[0]);
    if (!wave) return Fail("no wave for", name);
    Timbre timbre{.wave = *wave};
    if (!ReadSettings(words.subspan(1), kTimbreSettings, timbre)) return false;
    if (timbre.sustain > 0 && timbre.release <= 0) return Fail("a sustain needs a release in", name);
    // Several lines with one name stack up as layers, and each note of a track is written once for
    // every layer. They are kept as indices, which stay good while the vector of timbres grows.
    instruments[std::string(name)].push_back(static_cast<int>(score.timbres.size()));
    score.timbres.push_back(timbre);
    return true;
  }

  bool ReadChords(Words words) {
    for (std::string_view word : words) {
      // Each word is one bar, and commas split it evenly: "C,G7" changes chord at the half. An
      // empty part fails to parse, so no bar that is read without error is empty.
      auto& bar = chords.emplace_back();
      for (std::string_view rest = word; !rest.empty();) {
        auto chord = ParseChord(TakeUntil(rest, ','));
        if (!chord) return Fail("bad chord", word);
        bar.push_back(*chord);
      }
    }
    return true;
  }

  bool ReadPattern(std::string_view name, Words words) {
    std::vector<std::string> steps;
    // Expanded into a separate list first, so a line may repeat its own pattern without inserting
    // a vector into itself. Names are resolved now: changing an inner pattern later does not alter
    // this one. Further lines of the same name append.
    if (!Expand(words, steps)) return false;
    auto& pattern = patterns[std::string(name)];
    pattern.insert(pattern.end(), steps.begin(), steps.end());
    return true;
  }

  // Writes out the patterns and the repeats ("verse*2", "x*8") among `words`.
  bool Expand(Words words, std::vector<std::string>& steps) {
    for (std::string_view word : words) {
      std::string_view count = word;
      std::string name(TakeUntil(count, '*'));
      auto times = count.empty() ? 1 : ParseInt(count);
      if (!times || *times < 1 || name.empty()) return Fail("bad repeat", word);
      auto pattern = patterns.find(name);
      // A word that names no pattern stands for itself, and is not checked as a note until
      // WriteStep meets it.
      auto body = pattern == patterns.end() ? std::span(&name, 1) : std::span(pattern->second);
      if (body.empty()) return Fail("empty pattern", word);
      for (int i = 0; i < *times; ++i) {
        // Tested before each copy, so a huge count stops after passing the limit by no more than
        // one body.
        if (steps.size() > kMostNotes) return Fail("too many notes in", word);
        steps.insert(steps.end(), body.begin(), body.end());
      }
    }
    return true;
  }

  bool ReadTrack(std::string_view instrumentName, Words words, bool repeats) {
    auto instrument = instruments.find(std::string(instrumentName));
    if (instrument == instruments.end()) return Fail("unknown instrument", instrumentName);
    // Settings come first; from the first word without '=' on, everything is a step.
    auto notes = std::ranges::find_if(words, [](auto word) { return word.find('=') == word.npos; });
    Cursor cursor{.track = {}, .timbres = instrument->second};
    std::vector<std::string> steps;
    if (!ReadSettings({words.begin(), notes}, kTrackSettings, cursor.track)) return false;
    if (!Expand({notes, words.end()}, steps)) return false;

    cursor.step = cursor.track.from * meter.bar;
    // In steps, and only a loop heeds it. Without `to` it comes from the chords read so far, so
    // these must stand above the loop.
    float end = cursor.track.to > 0 ? cursor.track.to * meter.bar : TuneSteps();
    if (repeats && end <= 0) return Fail("no chords to set the length of the loop of", instrumentName);
    do {
      float before = cursor.step;
      for (const std::string& step : steps) {
        // Tested before each step, so a loop can end in the middle of its pattern. A note that
        // starts before the end keeps its full length.
        if (repeats && cursor.step >= end) return true;
        if (!WriteStep(step, cursor)) return false;
      }
      // A pass of nothing but bar lines does not move the cursor, and a loop of it would never
      // end.
      if (cursor.step <= before) return Fail("no notes for", instrumentName);
    } while (repeats);
    return true;
  }

  // One word of a track: a bar line, or keys with their optional accent and length, as in "C4+E4!:2".
  bool WriteStep(std::string_view word, Cursor& cursor) {
    // The remainder is the signed distance to the nearest bar line, so a sum of thirds that lands
    // at 7.999 passes as well as 8.001 does.
    if (word == "|") return std::abs(std::remainder(cursor.step, meter.bar)) < 0.02f || Fail("wrong bar before", word);
    std::string_view count = word;
    std::string_view names = TakeUntil(count, ':');
    auto steps = count.empty() ? 1.f : ParseFloat(count);
    // Written as a negation so that a NaN fails too. The lower limit makes each step move the
    // cursor.
    if (!steps || !(*steps >= 0.01f && *steps < kMostNotes)) return Fail("bad length", word);
    float accent = names.ends_with('!') ? kAccent : names.ends_with('?') ? kSoft : 1;
    // The mark stands after the last key but applies to them all: "C4+E4!" accents both.
    if (accent != 1) names.remove_suffix(1);

    std::vector<int> keys;
    while (!names.empty()) {
      if (!AddKeys(TakeUntil(names, '+'), cursor, keys)) return Fail("bad note", word);
    }
    WriteNotes(keys, *steps, accent, cursor);
    cursor.step += *steps;
    return score.notes.size() <= kMostNotes || Fail("too many notes at", word);
  }

  bool AddKeys(std::string_view name, const Cursor& cursor, std::vector<int>& keys) const {
    // A rest adds no keys, but WriteStep still moves the cursor by its length.
    if (name == ".") return true;
    auto key = name == "x" ? kDrumKey : ParseKey(name);
    const Chord* chord = ChordAt(cursor.step);
    int low = static_cast<int>(cursor.track.low);
    if (chord && name == "@") {
      std::ranges::copy(chord->Voicing(low), std::back_inserter(keys));
      return true;
    }
    // Degrees are tried last and need a chord: over F with low at 48 the root is 53, so "3" gives
    // 57. Without chords, a degree or "@" is a bad note.
    if (chord && !key) key = chord->Degree(name, low);
    if (key) keys.push_back(*key);
    return key.has_value();
  }

  void WriteNotes(std::span<const int> keys, float steps, float accent, const Cursor& cursor) {
    const Track& track = cursor.track;
    float start = meter.SecondsAt(cursor.step);
    // Taken from the swung times at both ends, so the gate applies to the length as heard. Two
    // steps of 0.25 seconds with a gate of 0.9 and no swing are held for 0.45.
    float held = (meter.SecondsAt(cursor.step + steps) - start) * track.gate;
    for (int key : keys) {
      for (int timbre : cursor.timbres) {
        score.notes.push_back({start, held, key + track.transpose, meter.gain * track.gain * accent, timbre});
      }
      // Moves on after all layers of a key, so these sound together. Voicings ascend, so "@" is
      // strummed from its lowest note up.
      start += track.strum;
    }
  }

  const Chord* ChordAt(float step) const {
    // A negative `from` puts the cursor before the tune, where no bar can be looked up.
    if (chords.empty() || step < 0) return nullptr;
    float bars = (step + 0.01f) / meter.bar;  // lengths in thirds of a step fall just short of the bar line
    // The chords repeat for as long as a track goes on: with four bars of them, the sixth bar
    // takes the second.
    const auto& bar = chords[static_cast<size_t>(bars) % chords.size()];
    // In a bar of 8 steps with two chords, step 3 gives 0.75 and so the first, step 4 gives just
    // over 1 and so the second. The last remainder keeps the index in range should rounding reach
    // the size.
    return &bar[static_cast<size_t>((bars - std::floor(bars)) * bar.size()) % bar.size()];
  }

  float TuneSteps() const { return chords.size() * meter.bar; }

  const ScoreLibrary& library;
  std::string& error;
  Score score;
  Meter meter;
  std::vector<std::string> used;
  std::vector<std::vector<Chord>> chords;  // by bar
  std::map<std::string, std::vector<int>> instruments;
  std::map<std::string, std::vector<std::string>> patterns;
};

}  // namespace

float Timbre::AudibleFor(float held) const {
  // A sustained note lasts until it is let go and has faded. Without a sustain it dies away by
  // itself after attack and decay, and a release can only shorten that: attack 0.01, decay 0.5 and
  // release 0.1, held for 0.2, end at 0.3 and not 0.51. With neither, the time held does not
  // matter.
  if (sustain > 0) return held + release;
  return release > 0 ? std::min(attack + decay, held + release) : attack + decay;
}

std::optional<Score> ParseScore(std::string_view text, const ScoreLibrary& library, std::string& error) {
  ScoreReader reader(library, error);
  if (!reader.ReadText(text)) return std::nullopt;
  // Finish moves the score out, so the reader has to be given up as an rvalue and is not used
  // again.
  return std::move(reader).Finish();
}

}  // namespace potluck
