/*
 * Tests the settings page, the development reset and the name form. The first two run the whole
 * game by script and then look at the mixers, the save, the account or the phone itself, so they
 * cover what a tap changes and not just what the page shows. The name form is built from bare
 * objects, and its handlers are called directly, with its eight markers read back as a string of x
 * and dots.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/mixers.h"
#include "foundation/sound/vibration_manager.h"
#include "screens/settings/play_fab_ui.h"
#include "services/ads/ads_manager.h"
#include "services/save/global_save.h"
#include "support/device_test.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// Each switch of the settings page acts at once and is still so after the game is started again.
class SettingsTest : public GameTest {
 protected:
  // A failed assertion here keeps the test body from running, so a test starts only from a game
  // that is up and has the veteran's progress.
  void SetUp() override {
    ASSERT_TRUE(Play("phone ann"));
    ASSERT_TRUE(PlayFile("steps/veteran.sim"));
  }

  // Vibration and personalised ads are compared with their first values because a tap flips them,
  // whichever way they stood. The other settings have one known value to reach.
  static void ExpectChanged(const char* when) {
    EXPECT_EQ(kSfxMixer.volume(), kMutedVolume) << when;
    EXPECT_EQ(kBgmMixer.volume(), kMutedVolume) << when;
    EXPECT_NE(VibrationManager::VibrationEnabled(), vibrationAtFirst) << when;
    EXPECT_EQ(GlobalSave::data->powerSave, 2) << when;
    EXPECT_NE(AdsManager::PersonalizedAdsEnabled(), adsAtFirst) << when;
    EXPECT_EQ(Localization::GetCurrentLanguageCode(), "es") << when;
  }

  // Static because ExpectChanged is. The test must fill both before its first tap, or the
  // comparison has nothing to go by.
  static inline bool adsAtFirst = false, vibrationAtFirst = false;
};

TEST_F(SettingsTest, EverySettingActsAndLasts) {
  ASSERT_TRUE(Play("expect Modes/Party/Label \"Party\""));
  EXPECT_EQ(kBgmMixer.volume(), 0);
  vibrationAtFirst = VibrationManager::VibrationEnabled();
  adsAtFirst = AdsManager::PersonalizedAdsEnabled();

  // One step of the language stepper leads to Spanish, and the label on the home page behind must
  // follow without a restart.
  ASSERT_TRUE(
      Play("tap Home/Panel/Safe/Settings \n until Settings/Panel \n wait 1 \n"
           "tap Sound/Music/Switch \n tap Sound/Sounds/Switch \n tap Sound/Vibration/Switch \n"
           "tap Graphics/Modes/Low \n tap Account/Ads/Switch \n tap Language/Stepper/Next \n wait 1 \n"
           "expect Language/Stepper/Value \"Español\" \n back \n until-no Settings/Panel \n wait 1 \n"
           "expect Modes/Party/Label \"Fiesta\""));
  ExpectChanged("at once");

  // The same phone name is used again after quitting, so the second run finds what the first one
  // stored.
  ASSERT_TRUE(Play(
      "quit \n phone ann \n until Home/Panel \n until-no StartUp \n wait 2 \n expect Modes/Party/Label \"Fiesta\""));
  ExpectChanged("after a restart");
}

// The reset, which a development build offers on the settings page: it needs the internet, and then it erases the
// player's progress here and on the server and closes the game.
class ResetTest : public GameTest {
 protected:
  ResetTest() : GameTest({.developmentBuild = true}) {}
};

TEST_F(ResetTest, ErasingWaitsForTheInternetThenClosesTheGameAndStartsOver) {
  ASSERT_TRUE(PlayFile("steps/regular_at_home.sim"));
  ASSERT_TRUE(Play("tap Settings \n until \"Settings\" \n tap Content/Reset \n until ResetDialog/Panel"));
  // Without a connection the erase must stop at the notice. The next line checks that the game has
  // not closed, and the dialog is still there for a second try once the net is back.
  ASSERT_TRUE(Play("net cut \n tap ResetDialog/Panel/Safe/Card/Buttons/Erase \n until NoInternet/Panel 15"));
  ASSERT_TRUE(phone().running());
  ASSERT_TRUE(Play("tap NoInternet/Panel/Safe/Card/OK \n net restore \n wait 2"));
  ASSERT_TRUE(Play("tap ResetDialog/Panel/Safe/Card/Buttons/Erase"));
  // The closing is not immediate, so it is polled for up to 15 seconds.
  ASSERT_TRUE(simulation.WaitUntil([&] { return !phone().running(); }, 15));
  ASSERT_TRUE(Play("expect-account \"meta_doneTutorial\":false \n expect-account \"Coins\":\"0\""));
}

// The form that checks a user name and a restaurant name as they are typed. The game shows only its login part, so
// it is built here with a field, a count and markers of each kind.
class NameFormTest : public DeviceTest {
 protected:
  // The limits differ, 8 and 10, so that a count taken from the wrong limit shows up in the tests.
  NameFormTest() {
    form = &Spawn<PlayFabUI>([this](PlayFabUI& made) {
      made.maxUserNameCount = 8;
      made.maxRestaurantCount = 10;
      made.userNameInput = &NewObject("User").AddComponent<InputField>();
      made.restaurantInput = &NewObject("Restaurant").AddComponent<InputField>();
      made.userNameCount = &NewObject("UserLeft").AddComponent<Text>();
      made.restaurantNameCount = &NewObject("RestaurantLeft").AddComponent<Text>();
      // The order of this list is the order of the characters in Shown: positions 0 to 2 belong to
      // the user name, 3 to 7 to the restaurant. A marker added or moved here changes each
      // expected string.
      for (Ref<Object>* marker :
           {&made.validUserName, &made.invalidUserName, &made.unavailableUserName, &made.validRestaurant,
            &made.invalidRestaurant, &made.unavailableRestaurant, &made.loadingRestaurant, &made.checkRestaurant}) {
        *marker = &NewObject(Format("marker{}", markers.size()));
        markers.push_back(*marker);
      }
    });
    Step();
  }

  // The markers shown, by their order in the form.
  std::string Shown() const {
    // For example, ".x." followed by "....x" means an invalid user name beside a restaurant name
    // that can be checked.
    std::string shown;
    for (const Ref<Object>& marker : markers) shown += marker->activeSelf() ? "x" : ".";
    return shown;
  }

  PlayFabUI* form;
  std::vector<Ref<Object>> markers;
};

TEST_F(NameFormTest, EachNameIsCapitalisedCountedAndMarkedAsTyped) {
  EXPECT_EQ(form->userNameCount->text, "8");
  EXPECT_EQ(form->restaurantNameCount->text, "10");
  struct Case {
    const char* typed;
    PlayFabUI::UpdateUIType type;
    const char* shownText;
    const char* left;
    const char*
        shown;  // user name: valid, invalid, unavailable; restaurant: valid, invalid, unavailable, loading, check
  };
  using enum PlayFabUI::UpdateUIType;
  // The cases sit on either side of the shortest accepted length: two letters fail and three pass
  // for a user name, five fail and six pass for a restaurant. Going over the limit only turns the
  // count negative, as 10 - 16 = -6 for the last one, and does not make the name invalid.
  for (const Case& c :
       {Case{"ab", Username, "AB", "6", ".x."}, Case{"abc", Username, "ABC", "5", "x.."},
        Case{"ten chefs!", Username, "TEN CHEFS!", "-2", "x.."}, Case{"bistro", RestaurantName, "BISTRO", "4", "....x"},
        Case{"diner", RestaurantName, "DINER", "5", ".x..."},
        Case{"the golden ladle", RestaurantName, "THE GOLDEN LADLE", "-6", "....x"}}) {
    const bool user = c.type == Username;
    InputField& field = user ? *form->userNameInput : *form->restaurantInput;
    field.text = c.typed;
    user ? form->OnChangeUserName() : form->OnChangeRestaurantName();
    EXPECT_EQ(field.text, c.shownText);
    EXPECT_EQ((user ? form->userNameCount : form->restaurantNameCount)->text, c.left) << c.typed;
    // Looks at the typed field's own markers only, three from position 0 or five from position 3,
    // since the other group keeps what an earlier case left.
    EXPECT_EQ(Shown().substr(user ? 0 : 3, user ? 3 : 5), c.shown) << c.typed;
  }
  // For All neither limit applies, and the count is zero minus the four letters.
  EXPECT_EQ(form->GetRemainderCount("four", All), -4);
}

TEST_F(NameFormTest, ARestaurantNameIsLockedWhileItsAvailabilityIsAsked) {
  using Answer = void (PlayFabUI::*)();
  // Each answer is called by hand in place of the backend's reply, so the locked state between
  // question and answer can be looked at.
  for (const auto& [answer, shown] :
       {std::pair<Answer, const char*>{&PlayFabUI::PlayFabData_OnRestaurantNameAvailable, "x...."},
        {&PlayFabUI::PlayFabData_OnRestaurantNameUnavailable, "..x.."},
        {&PlayFabUI::PlayFabData_OnRestaurantNameInvalid, ".x..."}}) {
    // Asking again must clear the marker of the previous round, as only the loading marker may
    // show while the field is locked.
    form->CheckRestaurantAvailability();
    EXPECT_EQ(Shown().substr(3), "...x.");
    EXPECT_FALSE(form->restaurantInput->interactable);
    (form->*answer)();
    EXPECT_EQ(Shown().substr(3), shown);
    EXPECT_TRUE(form->restaurantInput->interactable);
  }
}

}  // namespace
}  // namespace potluck
