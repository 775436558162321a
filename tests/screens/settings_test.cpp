#include "foundation/localization/localization.h"
#include "foundation/sound/mixers.h"
#include "foundation/sound/vibration_manager.h"
#include "services/ads/ads_manager.h"
#include "services/save/global_save.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// Each switch of the settings page acts at once and is still so after the game is started again.
class SettingsTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("phone ann"));
    ASSERT_TRUE(PlayFile("steps/veteran.sim"));
  }

  static void ExpectChanged(const char* when) {
    EXPECT_EQ(kSfxMixer.volume(), kMutedVolume) << when;
    EXPECT_EQ(kBgmMixer.volume(), kMutedVolume) << when;
    EXPECT_NE(VibrationManager::VibrationEnabled(), vibrationAtFirst) << when;
    EXPECT_EQ(GlobalSave::data->powerSave, 2) << when;
    EXPECT_NE(AdsManager::PersonalizedAdsEnabled(), adsAtFirst) << when;
    EXPECT_EQ(Localization::GetCurrentLanguageCode(), "es") << when;
  }

  static inline bool adsAtFirst = false, vibrationAtFirst = false;
};

TEST_F(SettingsTest, EverySettingActsAndLasts) {
  ASSERT_TRUE(Play("expect Modes/Party/Label \"Party\""));
  EXPECT_EQ(kBgmMixer.volume(), 0);
  vibrationAtFirst = VibrationManager::VibrationEnabled();
  adsAtFirst = AdsManager::PersonalizedAdsEnabled();

  ASSERT_TRUE(
      Play("tap Home/Panel/Safe/Settings \n until Settings/Panel \n wait 1 \n"
           "tap Sound/Music/Switch \n tap Sound/Sounds/Switch \n tap Sound/Vibration/Switch \n"
           "tap Graphics/Modes/Low \n tap Account/Ads/Switch \n tap Language/Stepper/Next \n wait 1 \n"
           "expect Language/Stepper/Value \"Español\" \n back \n until-no Settings/Panel \n wait 1 \n"
           "expect Modes/Party/Label \"Fiesta\""));
  ExpectChanged("at once");

  ASSERT_TRUE(Play(
      "quit \n phone ann \n until Home/Panel \n until-no StartUp \n wait 2 \n expect Modes/Party/Label \"Fiesta\""));
  ExpectChanged("after a restart");
}

}  // namespace
}  // namespace potluck
