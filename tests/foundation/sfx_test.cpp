/*
 * Checks how an emitter plays sounds taken from a pool: how long they last, cool-down, looping,
 * fading, pausing, muting and stopping. The fixture lays down two made-up clips, puts them in one
 * sound description and gives that to the emitter. Tests call the emitter, let time pass, then
 * look at the newest sound, the number still busy under the pool, or the count of starts. The last
 * test leaves the made-up clips aside and goes through the shipped sounds.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/snap_scroller.h"
#include "foundation/sound/sfx_controller.h"
#include "foundation/sound/sfx_data.h"
#include "foundation/sound/sfx_object.h"
#include "foundation/sound/sfx_pooler.h"
#include "foundation/sound/swipe_sfx_trigger.h"
#include "support/device_test.h"

namespace potluck {
namespace {

class SfxTest : public DeviceTest {
 protected:
  SfxTest() {
    host.assetFiles.files["Sounds/short.sound"] = "sound length=2";
    host.assetFiles.files["Sounds/long.sound"] = "sound length=5";
    data.clips = {"long", "short"};
    data.OnValidate();
    emitter.soundData = &data;
    emitter.OnSfxStart.Add([this] { ++starts; });
  }

  // Sounds waiting in the pool must not count: tests expect 0 here once a sound has gone back.
  int BusySounds() const { return pool.object().GetComponentsInChildren<SfxObject>().size(); }
  // Takes the last entry of the emitter's list, so a test has to play something before calling it.
  SfxObject& Sound() const { return *emitter.sfxFromThisPlayer.back(); }

  SfxData data;
  // Members are initialised in the order they are declared, so the pool is spawned before the
  // emitter, and both exist when the constructor body runs.
  SfxPooler& pool = Spawn<SfxPooler>([](auto& pooler) { pooler.initialPoolSize = 1; });
  SfxController& emitter = Spawn<SfxController>();
  int starts = 0;
};

TEST_F(SfxTest, EveryPlayLastsAsLongAsTheShortestClipInRealTime) {
  Time::SetScale(0);
  data.shuffleMode = SfxData::ShuffleMode::randomUnique;
  AudioClip previous;
  for (int play = 0; play < 6; ++play) {
    emitter.Play();
    // The exchange returns the clip of the play before and stores the present one, so two plays in
    // a row must differ. The first round compares with an empty clip.
    EXPECT_NE(std::exchange(previous, Sound().AS().clip), Sound().AS().clip);
    // The clips last 2 and 5 seconds, yet a play must end between 1.9 and 2.1 whichever was drawn.
    Wait(1.9);
    EXPECT_TRUE(emitter.isPlaying());
    Wait(0.2);
    EXPECT_FALSE(emitter.isPlaying());
  }
  // Six plays one after another shared the single pooled sound; none made the pool grow.
  EXPECT_EQ(pool.readyList.size(), 1u);
}

TEST_F(SfxTest, TheCoolDownTurnsRequestsAwayUntilAHardStop) {
  emitter.coolDown = 1;
  emitter.Play();
  // At 0.9 seconds the request is refused, at 1.1 it is accepted. The hard stop clears the
  // cool-down, so the play straight after it is the third start.
  Wait(0.9);
  emitter.Play();
  EXPECT_EQ(starts, 1);
  Wait(0.2);
  emitter.Play();
  emitter.HardStop();
  emitter.Play();
  EXPECT_EQ(starts, 3);
}

TEST_F(SfxTest, ALoopWaitsItsDelayEachTimeAndFadesInOnlyOnce) {
  data.FadeInDuration = 1;
  emitter.loop = true;
  emitter.delayStart = 0.5f;
  emitter.Play();
  Wait(1.8);
  EXPECT_NEAR(Sound().AS().volume(), 0.6, 0.02);  // sixty frames of a hundred
  // At 2.8 seconds the first round is over (0.5 of delay and 2 of clip) and the second is still in
  // its delay. By 3.2 it has started, at full volume.
  Wait(1);
  EXPECT_FALSE(emitter.isPlaying());
  Wait(0.4);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(Sound().AS().volume(), 1);
}

TEST_F(SfxTest, APauseKeepsThePositionAndALateStartEndsWithTheClip) {
  emitter.PlayAt(1);
  Wait(0.5);
  emitter.PauseAll(true);
  Wait(3);
  // Started at 1 and played for 0.5, the position stays at 1.5 through three seconds of pause.
  // Index 1 has no sound, as only one was played, and reads 0.
  EXPECT_NEAR(emitter.GetPlayTime(0), 1.5, 0.02);
  EXPECT_EQ(emitter.GetPlayTime(1), 0);
  emitter.PauseAll(false);
  // Half a second remains of the two, so 0.6 is enough to end it.
  Wait(0.6);
  EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(SfxTest, APausedSoundThatIsStoppedReturnsToThePoolClean) {
  data.FadeOutDuration = 0.5f;
  emitter.loop = true;
  for (const auto stop : {&SfxController::HardStop, &SfxController::ForceFadeOut}) {
    emitter.Play();
    // In the second round this sees whether mute and pause from the first round were cleared.
    EXPECT_TRUE(Sound().AS().isPlaying() && !Sound().AS().mute() && !Sound().paused);
    emitter.MuteAll();
    emitter.PauseAll(true);
    (emitter.*stop)();
    // Two frames are far less than the fade of half a second, so a paused sound must return
    // without playing its fade.
    Step(2);
    EXPECT_EQ(BusySounds(), 0);
  }
}

// The controls that a page may bind to a sound: pause and go on, unmute, and the designer's stop of every clip.
TEST_F(SfxTest, TheBoundControlsPauseUnmuteAndStopEverySound) {
  emitter.PauseUnpause();
  EXPECT_FALSE(emitter.paused) << "nothing plays, so nothing pauses";
  emitter.loop = true;
  emitter.Play();
  emitter.PauseUnpause();
  EXPECT_TRUE(emitter.paused && Sound().paused);
  emitter.PauseUnpause();
  EXPECT_FALSE(emitter.paused || Sound().paused);

  emitter.MuteAll();
  EXPECT_TRUE(Sound().AS().mute());
  emitter.UnMuteAll();
  EXPECT_FALSE(Sound().AS().mute());

  // This stop goes through the sound description, not the emitter, and must end a looping sound
  // too.
  data.TestStop();
  Step(2);
  EXPECT_EQ(BusySounds(), 0);
}

TEST_F(SfxTest, TurningToAnotherPagePlaysTheSwipe) {
  auto& pages = Spawn<SnapScroller>();
  Spawn<SwipeSFXTrigger>([&](SwipeSFXTrigger& it) {
    it.scrollSnap = &pages;
    it.sfxController = &emitter;
  });
  Step();
  // Only a change of page counts: 0 is the page already open, 1 plays, the second 1 is no change,
  // and going back to 0 plays again.
  for (const int page : {0, 1, 1, 0}) pages.onPageChanged(page);
  EXPECT_EQ(starts, 2);
}

TEST_F(SfxTest, ALoopEndsWithItsEmitter) {
  emitter.loop = true;
  emitter.Play();
  emitter.object().Destroy();
  // One clip lasts 2 seconds, so a loop still running would be busy with its next round at this
  // point.
  Wait(2.2);
  EXPECT_EQ(BusySounds(), 0);
}

TEST_F(SfxTest, EveryShippedSoundHasItsClips) {
  UseShippedAssets();
  const auto sounds = LoadAllAssets<SfxData>("Sounds");
  // Without this an empty folder would pass, as the loop below would check nothing.
  ASSERT_FALSE(sounds.empty());
  for (const SfxData* sound : sounds) EXPECT_GT(sound->shortestClipDuration(), 0.05) << sound->assetPath();
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace potluck
