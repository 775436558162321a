/*
 * Checks which music plays as a match moves through its stages, and that the sound and vibration
 * settings last. The music tests raise the game's own events by hand, wait for the fades and
 * compare the names of the sounds that are not paused. Because the handler carries its state from
 * one event to the next, the order of the events is part of each test. The mixer test instead
 * drives the whole game with scripted taps and reads the mixers' levels.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/preferences.h"
#include "foundation/data/level_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/sound/bgm_handler.h"
#include "foundation/sound/mixers.h"
#include "foundation/sound/sfx_controller.h"
#include "foundation/sound/sfx_data.h"
#include "foundation/sound/sfx_object.h"
#include "foundation/sound/vibration_manager.h"
#include "match/gm.h"
#include "match/in_game_pause.h"
#include "match/level_events.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "scenes/foundation/foundation_objects.h"
#include "support/device_test.h"
#include "support/game_test.h"

namespace potluck {
namespace {

class MusicTest : public DeviceTest {
 protected:
  MusicTest() {
    UseShippedAssets();
    BuildObject("Main", nullptr, scenes::BuildMainFoundation);
    PhotonNetworkManager::currentMode = GameMode::Party;
  }

  // What can be heard once the fades are over.
  std::string Playing() {
    // Without the wait, a tune that is still fading out would be listed beside its successor.
    Wait(0.5);
    std::vector<std::string> names;
    for (const SfxObject* sound : FindComponents<SfxObject>()) {
      if (!sound->paused) names.emplace_back(sound->data->assetName());
    }
    return Join(names, " ");
  }
};

TEST_F(MusicTest, FollowsAMatchFromTheLobbyAndBack) {
  ThemeData theme;
  theme.themeStingerSfx = SfxData::Named("pizza_stinger");
  theme.themeLoopSfx = SfxData::Named("pizza_loop");
  LevelData level;
  level.themeData = &theme;
  RoomLobbyPage::OnHostSelectedLevel(level);
  RoomLobbyPage::OnAllPlayerReadyLobby();
  EXPECT_EQ(Playing(), "pizza_stinger");
  LevelEvents::OnGamePrep();
  EXPECT_EQ(Playing(), "pizza_loop kitchen_ambience");
  // The ambience ends by itself within this time, while the loop goes on.
  Wait(20);
  EXPECT_EQ(Playing(), "pizza_loop");
  LevelEvents::OnGameStart(90);
  // Paused sounds still exist but are left out of the list, hence the empty string. The score
  // board's tune must then start although nothing has lifted the pause.
  InGamePause::OnGamePaused();
  EXPECT_EQ(Playing(), "");
  LevelEvents::OnScoreBoard();
  EXPECT_EQ(Playing(), "score_board");

  // Quitting raises several signals in a row. The lobby tune has to be what is left after them,
  // even with the forced stop coming last.
  GM::OnQuitGame();
  LevelEvents::OnGameEnd();
  BGM_handler::instance->ForceStopAllBGM();
  EXPECT_EQ(Playing(), "lobby");
}

TEST_F(MusicTest, TheModeAndTheLengthChooseTheTune) {
  struct Case {
    GameMode mode;
    float seconds;
    const char* atStart;
    const char* nearTheEnd;
  };
  // In Party and Online the length picks the shortest tune that covers it: 76 s is too long for
  // match_75 and takes match_90. A part of a second is ignored, so 150.5 still gets match_150,
  // while 151 gets the long tune. Solo and Tutorial take the long tune at any length listed here.
  const Case cases[] = {
      {GameMode::Party, 75, "match_75", "match_75"},          {GameMode::Party, 76, "match_90", "match_90"},
      {GameMode::Online, 120, "match_120", "match_120"},      {GameMode::Online, 150.5f, "match_150", "match_150"},
      {GameMode::Online, 151, "match_long", "match_closing"}, {GameMode::Solo, 60, "match_long", "match_long"},
      {GameMode::Tutorial, 999, "match_long", "match_long"},
  };
  for (const auto& [mode, seconds, atStart, nearTheEnd] : cases) {
    PhotonNetworkManager::currentMode = mode;
    LevelEvents::OnGameStart(seconds);
    // One second before the switch, so nothing may change yet. At 151 s left, only the long online
    // match goes over to match_closing.
    LevelEvents::OnSecLeft(152);
    EXPECT_EQ(Playing(), atStart) << seconds;
    LevelEvents::OnSecLeft(151);
    EXPECT_EQ(Playing(), nearTheEnd) << seconds;
  }
}

using VibrationTest = DeviceTest;

TEST_F(VibrationTest, TheDefaultIsStoredOnceAndTheChoiceThenStays) {
  Preferences::SetInt("VibrationOn", 1);  // by an older version
  Object& first = Spawn<VibrationManager>().object();
  // The 1 stored beforehand does not count as the player's choice: the first manager puts the
  // default, off, in its place.
  EXPECT_FALSE(VibrationManager::VibrationEnabled());
  VibrationManager::SetVibrationEnabled(true);
  first.Destroy();
  Step();
  // A second manager finds that the default has already been stored and must leave the player's
  // choice alone.
  Spawn<VibrationManager>();
  EXPECT_TRUE(VibrationManager::VibrationEnabled());
}

// The whole game: the settings page's switches silence their own mixer, and the next start keeps the choice.
class MixerTest : public GameTest {
 protected:
  // The sounds that are playing through a mixer.
  static std::string Through(const AudioMixer& mixer) {
    std::vector<std::string> names;
    for (const SfxObject* sound : FindComponents<SfxObject>()) {
      // A sound object may hold no data, so that is tested before its name is read.
      if (!sound->paused && sound->data && sound->AS().mixer == mixer) names.emplace_back(sound->data->assetName());
    }
    return Join(names, " ");
  }
};

TEST_F(MixerTest, EachSwitchMutesItsMixerAndTheChoiceLasts) {
  ASSERT_TRUE(PlayFile("steps/regular_at_home.sim"));
  EXPECT_EQ(Through(kBgmMixer), "lobby");
  EXPECT_EQ(kBgmMixer.gain(), 1);
  ASSERT_TRUE(Play("tap Settings \n tap Music/Switch \n wait 0.5"));
  EXPECT_EQ(kBgmMixer.volume(), AudioMixer::kSilence);
  EXPECT_EQ(kSfxMixer.gain(), 1);

  // Starts the game again on the same phone, so the silence found here can only come from the
  // saved choice.
  ASSERT_TRUE(Play("quit \n phone ann \n wait 12"));
  EXPECT_EQ(kBgmMixer.volume(), AudioMixer::kSilence);
  // Each tap flips a switch: sounds go off, and music, which was still off, comes back on.
  ASSERT_TRUE(Play("tap Settings \n tap Sounds/Switch \n tap Music/Switch \n wait 0.5"));
  EXPECT_EQ(kSfxMixer.volume(), AudioMixer::kSilence);
  EXPECT_EQ(kBgmMixer.gain(), 1);
}

}  // namespace
}  // namespace potluck
