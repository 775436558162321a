/*
 * Tests sound from the written score to the samples that a host pulls. Score texts are parsed into
 * timed notes or into an error that names the line; the device tests then play clips, pull stereo
 * samples in small pieces and measure peak, pitch or loudness. Time has to be stepped along with
 * the pulling, as the position of a source follows the device's clock and not the samples taken.
 * The last tests run over the shipped sounds and hold them to fixed levels.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/performer.h"
#include "support/device_test.h"

namespace potluck {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

std::optional<Score> Parse(const std::string& lines, std::string& error) {
  const auto library = [](std::string_view name) {
    return name == "kit" ? std::optional<std::string>("instrument beep sine decay=0.1") : std::nullopt;
  };
  return ParseScore("use kit\n" + lines, library, error);
}

TEST(ScoreTest, WritesOutPatternsChordsAndLoops) {
  std::string error;
  const auto score = Parse(
      "sound tempo=60 beat=1 bar=2  # a step is a second\n"
      "chords C Am,F#m\n"
      "pattern up 1 3'\n"
      "loop beep low=C3 up |\n"
      "track beep from=1 transpose=12 .:0.5 Bb3+C4!\n",
      error);
  ASSERT_TRUE(score) << error;
  std::vector<std::pair<float, float>> notes;
  for (const ScoreNote& note : score->notes) notes.emplace_back(note.start, note.key);
  // Bars last 2 s. In the first, over C from C3 up, 1 is C3 (48) and 3' is E3 an octave higher
  // (64). The second is split by the comma: 1 of Am is A3 (57) at 2 s, 3' of F#m is A4 (69) at 3
  // s. The track enters at bar 1, counted from 0, rests half a step and plays Bb3 and C4 at 2.5 s,
  // 12 keys up: 70 and 72.
  const std::vector<std::pair<float, float>> expected = {{0, 48}, {1, 64}, {2, 57}, {2.5, 70}, {2.5, 72}, {3, 69}};
  EXPECT_EQ(notes, expected);
  EXPECT_EQ(score->length, 4);
}

TEST(ScoreTest, NamesTheLineAndTheWordAtFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"use nothing", "line 2: no such file 'nothing'"},
      {"use kit", "second use of 'kit'"},
      {"\ntrack beep H4", "line 3: bad note 'H4'"},
      {"track beep @", "bad note '@'"},
      {"track beep C4 |", "wrong bar"},
      {"track beep C4:0", "bad length"},
      {"track beep x*99999999", "too many notes"},
      {"track flute C4", "unknown instrument 'flute'"},
      {"loop beep C4", "no chords"},
      {"chords C\nloop beep gain=1", "no notes"},
      {"chords Cx", "bad chord"},
      {"sound bar=0", "above"},
      {"instrument a sine loud=1", "bad setting 'loud=1'"},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(Parse(text, error)) << text;
    EXPECT_THAT(error, HasSubstr(message));
  }
}

class AudioTest : public DeviceTest {
 protected:
  AudioTest() {
    // Three notes of a second each: 440, 880 and 1760 Hz, so the pitch heard tells the position.
    host.assetFiles.files["Sounds/scale.sound"] =
        "sound step=1 length=3\ninstrument tone sine sustain=1 release=0.01 gain=0.5 room=0\n"
        "track tone gate=1 A4 A5 A6";
    source.clip = "scale";
    source.mixer = {"Music"};
  }

  struct Heard {
    float peak = 0;
    float hertz = 0;
  };

  // Runs as a host does for 0.2 s, and measures the second half.
  Heard Listen() {
    Heard heard;
    std::vector<float> stereo(2 * Audio::kSamplesPerSecond / 60);
    float previous = 0;
    for (int frame = 0; frame < 12; ++frame) {
      // Starts the measure afresh, so that what sounded before a change has 0.1 s to die away.
      if (frame == 6) heard = {};
      Audio::Pull(device, stereo);
      for (size_t i = 0; i < stereo.size(); previous = stereo[i], i += 2) {
        heard.peak = std::max(heard.peak, std::abs(stereo[i]));
        // One rise through zero on the left side is one cycle; over the 0.1 s measured, each
        // counts for 10 Hz.
        if (previous < 0 && stereo[i] >= 0) heard.hertz += 10;
      }
      Step();
    }
    return heard;
  }

  AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioTest, ThePositionRunsUnheardAndTheSamplesJoinItThere) {
  // The clock of the game stands still here, yet sound goes on.
  Time::SetScale(0);
  source.Play();
  Wait(1.2);
  EXPECT_NEAR(source.time(), 1.2, 0.02);
  EXPECT_NEAR(Listen().hertz, 880, 15);

  source.SetPaused(true);
  EXPECT_LT(Listen().peak, 1e-4);
  Wait(5);
  source.SetPaused(false);
  // The first Listen took the position from 1.2 to 1.4 s; the 0.2 s and 5 s spent paused added
  // nothing.
  EXPECT_NEAR(source.time(), 1.4, 0.02);
  EXPECT_NEAR(Listen().hertz, 880, 15);

  Wait(1.5);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PitchVolumeMixerAndMuteShapeWhatIsHeard) {
  source.pitch = 0.5f;
  source.SetVolume(0.5f);
  // From 2 s on the note is 1760 Hz, heard at half pitch as 880. The peak is the instrument's gain
  // of 0.5 times the volume of 0.5.
  source.Play(2);
  const Heard heard = Listen();
  EXPECT_NEAR(heard.hertz, 880, 15);
  EXPECT_NEAR(heard.peak, 0.25, 0.01);

  // -20 dB is a tenth: 0.25 becomes 0.025. Silencing another mixer leaves this source alone.
  source.mixer.SetVolume(-20);
  AudioMixer{"Other"}.SetVolume(AudioMixer::kSilence);
  EXPECT_NEAR(Listen().peak, 0.025, 0.002);
  source.SetMute(true);
  EXPECT_LT(Listen().peak, 1e-4);
  source.SetMute(false);
  EXPECT_GT(Listen().peak, 0.02);
  source.object().Destroy();
  EXPECT_LT(Listen().peak, 1e-4);
}

TEST_F(AudioTest, ManySoundsAtOnceDoNotClip) {
  // Ten peaks of 0.5 in step would add up to 5.
  for (int i = 0; i < 10; ++i) Audio::PlayOnce("scale", {});
  EXPECT_THAT(Listen().peak, FloatNear(0.95f, 0.02f));
}

// The browser takes each side apart; the desktop takes them in turn. Pieces that end within a block join up.
TEST_F(AudioTest, TheSidesApartAreTheSidesInTurn) {
  Device apart(host, {.seed = 1});
  for (Device* each : {&device, &apart}) {
    const Device::Scope scope(*each);
    Audio::PlayOnce("scale", {});
  }
  std::vector<float> stereo(2 * 77), left(77), right(77);
  for (int piece = 0; piece < 20; ++piece) {
    Audio::Pull(device, stereo);
    Audio::Pull(apart, left, right);
    for (size_t i = 0; i < left.size(); ++i) {
      ASSERT_EQ(left[i], stereo[2 * i]) << piece << " " << i;
      ASSERT_EQ(right[i], stereo[2 * i + 1]) << piece << " " << i;
    }
  }
  // Two silent devices would agree as well.
  EXPECT_GT(*std::ranges::max_element(left), 0.1f);
}

TEST_F(AudioTest, AMissingClipIsReportedOnceAndIsSilent) {
  source.clip = "nothing";
  source.Play();
  EXPECT_EQ(source.clip.length(), 0);
  EXPECT_LT(Listen().peak, 1e-4);
  // Playing, asking for the length and pulling samples all need the clip, yet one error is logged.
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Sounds/nothing.sound")));
}

TEST_F(AudioTest, NoShippedSoundClipsAndTheTunesAreEquallyLoud) {
  UseShippedAssets();
  for (const std::string folder : {"Effects", "Music"}) {
    const auto files = App::Assets().List("Sounds/" + folder);
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
      const AudioClip clip = Replace(Replace(file, "Sounds/", ""), ".sound", "");
      float peak = 0;
      double energy = 0;
      for (Performer performer(clip.score(), 0); performer.Position() < clip.length();) {
        SoundBlock block;
        performer.Render(block, 1, 1);
        for (int i = 0; i < kBlockSize; ++i) {
          peak = std::max({peak, std::abs(block.Left(i)), std::abs(block.Right(i))});
          energy += (block.Left(i) * block.Left(i) + block.Right(i) * block.Right(i)) / 2;
        }
      }
      EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.8f))) << file;
      // Mean square of both sides as decibels; -22.5 is a level of about 0.075.
      const double decibels = 10 * std::log10(energy / (clip.length() * kSampleRate));
      if (folder == "Music") EXPECT_NEAR(decibels, -22.5, 1.5) << file;
    }
  }
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

// Loudness a quarter of a second, of the left, the right and their difference, in the first four seconds of the solo
// match's tune with a pan sizzling from 1 s on and a knife chopping at 2 s, as first heard: so a faster mix sounds the
// same, and keeps its balance, its room and the ends of its notes.
TEST_F(AudioTest, AMatchSoundsAsItAlwaysHas) {
  UseShippedAssets();
  constexpr float kHeard[][3] = {
      {0.09013f, 0.08643f, 0.00706f}, {0.09623f, 0.08336f, 0.01374f}, {0.04502f, 0.04350f, 0.00439f},
      {0.10175f, 0.09634f, 0.00956f}, {0.09561f, 0.09444f, 0.00830f}, {0.11278f, 0.10723f, 0.01056f},
      {0.10019f, 0.09491f, 0.00718f}, {0.13276f, 0.12990f, 0.01214f}, {0.07810f, 0.07399f, 0.01411f},
      {0.07740f, 0.07220f, 0.00986f}, {0.08423f, 0.07866f, 0.00921f}, {0.09024f, 0.08692f, 0.00909f},
      {0.04975f, 0.05190f, 0.01302f}, {0.04013f, 0.03934f, 0.00561f}, {0.04133f, 0.03904f, 0.00390f},
      {0.09072f, 0.08827f, 0.00557f},
  };
  constexpr int kWindow = Audio::kSamplesPerSecond / 4;
  constexpr int kPiece = 2560;  // frames, as the browser pulls them
  Audio::PlayOnce("Music/match_long", {"Music"});
  std::vector<float> stereo(2 * kPiece);
  std::vector<std::array<double, 3>> heard(std::size(kHeard));
  for (int frame = 0; frame < std::ssize(kHeard) * kWindow; frame += kPiece) {
    // Integer division finds the piece that holds the 1 s mark, so the sound starts with that
    // piece, less than 2560 frames early.
    if (frame / kPiece == Audio::kSamplesPerSecond / kPiece) Audio::PlayOnce("Effects/sizzle", {"Effects"});
    if (frame / kPiece == 2 * Audio::kSamplesPerSecond / kPiece) Audio::PlayOnce("Effects/chop", {"Effects"});
    Audio::Pull(device, stereo);
    host.now = host.now.AddSeconds(static_cast<double>(kPiece) / Audio::kSamplesPerSecond);
    device.Step(static_cast<double>(kPiece) / Audio::kSamplesPerSecond);
    for (int i = 0; i < kPiece && frame + i < std::ssize(kHeard) * kWindow; ++i) {
      const float left = stereo[2 * i], right = stereo[2 * i + 1];
      auto& window = heard[(frame + i) / kWindow];
      window[0] += left * left;
      window[1] += right * right;
      window[2] += (left - right) * (left - right) / 4;
    }
  }
  for (size_t window = 0; window < heard.size(); ++window) {
    for (int channel = 0; channel < 3; ++channel) {
      const float rms = static_cast<float>(std::sqrt(heard[window][channel] / kWindow));
      // About half a per cent: 0.09013 may differ by 0.00046.
      EXPECT_NEAR(rms, kHeard[window][channel], 0.005f * kHeard[window][channel] + 1e-5f) << window << " " << channel;
    }
  }
}

}  // namespace
}  // namespace potluck
