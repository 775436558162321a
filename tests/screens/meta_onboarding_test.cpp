#include "screens/onboarding/meta_onboarding.h"
#include "economy/cosmetics/cosmetic_item_slot.h"
#include "economy/cosmetics/selection_bar.h"
#include "engine/core/scenes.h"
#include "match/scene_numbers.h"
#include "screens/levels/level_select_page.h"
#include "screens/levels/level_slots.h"
#include "services/save/local_save_load.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// A player who has just finished the tutorial, with the quits and restarts that can come between the steps.
class MetaOnboardingTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("phone ann"));
    ASSERT_TRUE(PlayFile("steps/newcomer.sim"));
  }

  [[nodiscard]] testing::AssertionResult Restart() {
    return Play("quit \n phone ann \n until Home \n until-no StartUp \n wait 1 \n tap-if \"Collect\" \n wait 2 \n" +
                DismissPopups() + "tap-if LoginRewards/Close \n wait 1");
  }

  // What the day's gift brought is shown one popup at a time.
  static std::string DismissPopups() {
    std::string taps;
    for (int popup = 0; popup < 4; ++popup) taps += "tap-if ItemObtained/Panel/Safe/Card/Continue \n wait 2 \n";
    return taps;
  }

  static LocalSaveLoad::Player& player() { return LocalSaveLoad::data->player; }

  // The first object of that name in the menus, or in what has that name first.
  static Object* Named(std::string_view name, std::string_view inside = "") {
    Object* within = Scenes::Root(kMainScene);
    if (within && !inside.empty()) within = within->FindDescendant(inside);
    return within ? within->FindDescendant(name) : nullptr;
  }
  // The finger of a hint sits on its target.
  static void ExpectOn(std::string_view hint, const Object* target) {
    const Object* finger = Named("Finger", hint);
    ASSERT_TRUE(finger && target) << hint;
    EXPECT_LT(Distance(finger->position(), target->position()), 1) << hint << " is not on " << target->path();
  }

  // A level slot of the first level page; the pages are made when the level choice first opens.
  static Object* FirstPageSlot(int index) {
    const Object* page = Named("LevelSelect");
    const auto* levels =
        page ? page->GetComponentInChildren<ThemeLevelSelectBuilder>(Search::IncludeInactive) : nullptr;
    const LevelSlot* slot = levels ? levels->GetLevelSlotAtIndex(index) : nullptr;
    return slot ? &slot->object() : nullptr;
  }

  // What a first solo match does to the save.
  static void StartFirstSoloMatch() { ++player().tracker.soloGamesCompleted; }
};

TEST_F(MetaOnboardingTest, LeadsANewcomerThroughEachStepOnceAndSurvivesAQuitAtEveryStep) {
  ASSERT_TRUE(Play("expect First_SoloHint/Finger"));
  ExpectOn("First_SoloHint", Named("Solo", "Modes"));
  EXPECT_TRUE(Play("expect-no Visit_WardrobeHint/Finger"));

  ASSERT_TRUE(Restart());
  EXPECT_TRUE(Play("expect First_SoloHint/Finger")) << "a first solo match is still due";

  StartFirstSoloMatch();
  ASSERT_TRUE(Play("wait 0.5 \n expect-no First_SoloHint/Finger \n expect Visit_WardrobeHint/Finger"));
  ExpectOn("Visit_WardrobeHint", Named("Wardrobe", "Home"));
  EXPECT_FALSE(player().meta_doneOnbordingTutorial);

  ASSERT_TRUE(Restart());
  ASSERT_TRUE(Play("expect Visit_WardrobeHint/Finger \n tap Visit_WardrobeHint/Finger \n until Pick_HairHint/Finger"));
  const Object* wardrobe = Named("Heads");
  const auto* heads = wardrobe ? wardrobe->GetComponent<SelectionBar>() : nullptr;
  ASSERT_TRUE(heads && Count(heads->slots) > 4);
  ExpectOn("Pick_HairHint", heads->slots[4]->input);

  ASSERT_TRUE(Play("kill \n phone ann \n until Home \n until-no StartUp \n wait 3"));  // in the middle of the step
  ASSERT_TRUE(
      Play("tap-if LoginRewards/Close \n wait 1 \n tap Visit_WardrobeHint/Finger \n until Pick_HairHint/Finger"));
  ASSERT_TRUE(Play("tap Pick_HairHint/Finger \n wait 0.5"));
  EXPECT_TRUE(player().meta_doneCharacterCustomise);
  EXPECT_TRUE(player().meta_doneOnbordingTutorial);
  EXPECT_TRUE(Play("expect-no Pick_HairHint/Finger \n back \n wait 1 \n expect-no Visit_WardrobeHint/Finger"));

  ASSERT_TRUE(Restart());
  EXPECT_TRUE(Play("expect-no First_SoloHint/Finger \n expect-no Visit_WardrobeHint/Finger"));
  EXPECT_TRUE(Play("tap Wardrobe \n wait 1 \n expect-no Pick_HairHint/Finger"));
}

TEST_F(MetaOnboardingTest, AWardrobeVisitBeforeTheFirstSoloMatchWaitsForThatMatch) {
  ASSERT_TRUE(Play("tap Wardrobe \n until Pick_HairHint/Finger \n tap Pick_HairHint/Finger \n wait 0.5"));
  EXPECT_TRUE(player().meta_doneCharacterCustomise);
  EXPECT_FALSE(player().meta_doneOnbordingTutorial);
  // The hair is bought with the coupon that a newcomer holds; the player thinks better of it, and goes home.
  ASSERT_TRUE(Play("expect PurchaseCheck/Panel \n back \n wait 1 \n back \n wait 1 \n expect First_SoloHint/Finger"));

  StartFirstSoloMatch();
  ASSERT_TRUE(Play("wait 0.5"));
  EXPECT_TRUE(player().meta_doneOnbordingTutorial);
  EXPECT_TRUE(Play("expect-no First_SoloHint/Finger \n expect-no Visit_WardrobeHint/Finger"));
}

TEST_F(MetaOnboardingTest, EachModeIsIntroducedOnce) {
  ASSERT_TRUE(Play("tap Party \n until PartyIntro/Panel \n tap PartyIntro/Go \n wait 1 \n expect-no PartyIntro/Panel"));
  EXPECT_TRUE(player().meta_showedGameModeParty);
  ASSERT_TRUE(Restart());
  EXPECT_TRUE(Play("tap Party \n wait 1 \n expect-no PartyIntro/Panel"));
}

TEST_F(MetaOnboardingTest, ASecondSoloMatchIsPointedAtTheNextLevel) {
  StartFirstSoloMatch();
  ASSERT_TRUE(
      Play("wait 0.5 \n tap Home/Panel/Safe/Modes/Others/Solo \n wait 3 \n until Next_LevelHint/Finger \n wait 1"));
  EXPECT_TRUE(player().meta_showedGameModeSolo);
  ExpectOn("Next_LevelHint", FirstPageSlot(1));
  EXPECT_FALSE(player().meta_donePlaySolo) << "until a level is played";
}

TEST_F(MetaOnboardingTest, APracticeRoomOnlinePointsAtTheFirstLevelAndLeavingItLeadsOut) {
  ASSERT_TRUE(
      Play("tap Online \n until OnlineIntro/Practise \n tap OnlineIntro/Practise \n until Pick_LevelHint/Finger"));
  ASSERT_TRUE(Play("wait 1"));
  ExpectOn("Pick_LevelHint", FirstPageSlot(0));
  ASSERT_TRUE(Play("tap LevelSelect/Panel/Safe/Header/Back \n wait 2 \n expect-no Pick_LevelHint/Finger"));
  ASSERT_TRUE(Play("expect RoomBar/Panel \n tap RoomBar/Panel/Safe/Bar/Leave \n tap LeaveKitchen/Leave"));
  EXPECT_TRUE(Play("until Home/Panel \n wait 1 \n expect-no RoomBar/Panel"));
}

}  // namespace
}  // namespace potluck
