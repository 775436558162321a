/*
 * Plays solo matches and the tutorial in the simulation and checks the clock, the orders, the
 * score, pausing and leaving. A solo test enters the warm-up with StartSolo and, where play
 * matters, sets the clock going with StartClock; a change to the level's duration goes between the
 * two. Scripts given to Play act on the screen, while many checks read the controller and the
 * board directly. The tutorial tests record the raised steps and orders in lists and check those.
 */
#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "foundation/data/level_design_data.h"
#include "kitchen/avatars/customer_slot.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/controllers/game_controller_solo.h"
#include "match/controllers/game_controller_tutorial.h"
#include "match/display/information_panel.h"
#include "match/display/ui_container.h"
#include "match/scene_numbers.h"
#include "match_test.h"

namespace potluck {
namespace {

using SoloTest = MatchTest;

TEST_F(SoloTest, TheClockRunsOnceThroughItsPhasesAndStandsWhilePaused) {
  StartSolo();
  GM::instance->selectedLevel->duration = 9;
  // All five events write into one list, so the final comparison checks their order among each
  // other too, not just that each came once. With 9 seconds the half falls between 5 and 4.
  std::vector<std::string> heard;
  LevelEvents::OnSecLeft.Add([&](int second) { heard.push_back(Format("{}", second)); });
  LevelEvents::OnHalfTime.Add([&] { heard.push_back("half"); });
  LevelEvents::OnGameEnd.Add([&] { heard.push_back("end"); });
  LevelEvents::OnTimeOut.Add([&] { heard.push_back("out"); });
  LevelEvents::OnScoreBoard.Add([&] { heard.push_back("board"); });

  StartClock();
  board().ui->WarmUpReady();  // a second tap must not start a second clock
  ASSERT_TRUE(Play("tap TopBar/Menu \n wait 1"));
  const int pausedAt = controller().currentTime;
  simulation.Wait(20);
  EXPECT_EQ(controller().currentTime, pausedAt);
  ASSERT_TRUE(Play(Format("expect Digits/Units \"{}\" \n tap Options/Continue \n wait 12", pausedAt)));
  EXPECT_EQ(Join(heard, " "), "8 7 6 5 half 4 3 2 1 0 end out board");
  LevelEvents::OnGameEnd.Clear();
}

TEST_F(SoloTest, ABinnedOrdersCustomerLeavesAndTheNextComesOnTheFifthTick) {
  StartSolo();
  StartClock();
  GameControllerSolo& solo = *GameControllerSolo::get();
  CustomerSlot& first = *solo.customers[0];
  const int number = first.customerNumber;

  // The order count still being 1 after 3.5 seconds and back at 2 after 5.1 puts the refill on the
  // fifth tick.
  ASSERT_TRUE(Play("drag 'Pick Slot 0' Bin \n wait 3.5"));
  EXPECT_EQ(solo.numRecipes(), 1);
  EXPECT_FALSE(first.root->activeSelf());
  simulation.Wait(1.6);
  EXPECT_EQ(solo.numRecipes(), 2);
  EXPECT_TRUE(first.root->activeSelf());
  EXPECT_EQ(first.customerNumber, number);
}

TEST_F(SoloTest, OnlyDeliveriesDuringPlayScoreAndLightStars) {
  StartSolo();
  const int secondStar = board().lastPlayerSets().scoreForStars[1];
  board().CmdOrderDone(0, 3, 1, 3, 1000);
  EXPECT_EQ(board().currentScore, 0);

  StartClock();
  // The early delivery added nothing, so this one alone must bring the score to the second
  // threshold; it lights two stars and leaves the order count at 1, not 2.
  board().CmdOrderDone(0, 3, 1, 3, secondStar);
  const InformationPanel& panel = *InformationPanel::instance;
  EXPECT_EQ(std::ranges::count_if(panel.stars, [](const Object* star) { return star->activeSelf(); }), 2);
  EXPECT_EQ(panel.orderCountText->text, "1");
}

TEST_F(SoloTest, TheReadyUpReminderStartsTheClock) {
  StartSolo();
  ASSERT_TRUE(Play("until ReadyUp/Ready 20 \n tap ReadyUp/Ready \n wait 1 \n expect-no ReadyUp/Ready"));
  EXPECT_TRUE(GM::IsState(State::LevelPlaying));
}

TEST_F(SoloTest, LeavingWhilePausedLeavesNothingBehind) {
  StartSolo();
  StartClock();
  ASSERT_TRUE(Play("tap TopBar/Menu \n tap Options/Leave \n wait 5"));
  EXPECT_FALSE(Scenes::IsLoaded(kSoloMatchScene));

  ASSERT_TRUE(Play("tap Home/Solo \n wait 3"));
  StartNextMatch();
  StartClock();
  ASSERT_TRUE(Play("wait 5 \n expect-no-errors"));
  // A pause carried over from the match that was left would hold the clock at its full duration;
  // five seconds of play must take off more than four.
  EXPECT_LT(controller().currentTime, board().currentLevel->duration - 4);
}

// The options' pause and the forced orders have no button of their own in this game.
TEST_F(SoloTest, PausingByTheOptionsStopsTheClockAndAForcedOrderFillsAnEmptyPickSlot) {
  StartSolo();
  StartClock();
  GameControllerSolo& solo = *GameControllerSolo::get();
  solo.PauseByOption();
  simulation.Wait(1);
  const int pausedAt = solo.currentTime;
  simulation.Wait(5);
  EXPECT_EQ(solo.currentTime, pausedAt);
  solo.UnpauseByOption();
  simulation.Wait(3);
  EXPECT_LT(solo.currentTime, pausedAt);

  // The wait of 3.5 seconds stays short of the fifth tick, on which the slot refills by itself, so
  // the new order below comes from the forced spawn. Slot1 in that call is customers[0].
  ASSERT_TRUE(Play("drag 'Pick Slot 0' Bin \n wait 3.5"));
  ASSERT_EQ(solo.numRecipes(), 1);
  solo.ForceSpawnRecipeSlot2();  // taken
  EXPECT_EQ(solo.numRecipes(), 1);
  solo.ForceSpawnRecipeSlot1();
  EXPECT_EQ(solo.numRecipes(), 2);
  EXPECT_TRUE(solo.customers[0]->root->activeSelf());
}

// Between them these levels have every tool, dirty plates, two-step orders, volatile food and a wide table.
class CookTest : public MatchTest, public testing::WithParamInterface<const char*> {};

TEST_P(CookTest, SteadyPlayEarnsAStar) {
  StartSolo(GetParam());
  ASSERT_TRUE(Play("cook"));
  ASSERT_TRUE(AllReach(State::LevelEnding, 300));
  EXPECT_GE(board().currentScore, board().lastPlayerSets().scoreForStars[0]);
  EXPECT_TRUE(Play("expect-no-errors"));
}

INSTANTIATE_TEST_SUITE_P(Solo, CookTest, testing::Values("PL0000", "PL0001", "PL0002", "SU0202"));

class TutorialTest : public MatchTest {
 protected:
  // The listeners go in after the phone is chosen, since events belong to the current phone, and
  // before the wait for the slot, since step 0 may come during it.
  void SetUp() override {
    ASSERT_TRUE(Play("phone p0"));
    GameControllerTutorial::OnTriggerStep.Add([this](int step, const std::string&) { steps.push_back(step); });
    GameControllerTutorial::OnRecipeCompleted.Add([this](int order, const std::string&) { orders.push_back(order); });
    ASSERT_TRUE(Play("until 'Local Slot 0'"));
  }

  std::vector<int> steps;
  std::vector<int> orders;
};

TEST_F(TutorialTest, TheScriptRunsToItsFixedScore) {
  ASSERT_TRUE(Play("cook"));
  ASSERT_TRUE(Eventually([this] { return Count(orders) == 2; }, 60));
  EXPECT_EQ(steps, (std::vector{0, 1, 2, 3, 3, 3, 3, 3, 4, 5, 6, 7, 8, 9, 3, 3, 3, 3, 3, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(board().currentScore, 165);
  EXPECT_TRUE(Play("wait 5 \n expect-no-errors"));
}

TEST_F(TutorialTest, TheFurtherScriptServesThreeMoreOrders) {
  auto& tutorial = static_cast<GameControllerTutorial&>(controller());
  tutorial.steps.resize(35);
  // It takes over where the main script would end.
  GameControllerTutorial::DoneTutorial.Clear();
  LevelEvents::OnScoreBoard.Clear();
  board().ui->endGamePage = nullptr;
  board().ui->scoringPanel = nullptr;
  // The recipe is looked up when step 16 is raised and not here, because the one in the slot at
  // that time is the one whose finish has to lead on.
  tutorial.steps[16].stepEvent.Wire([&tutorial] {
    board().GetPlayerSlot(0, 2)->currentRecipe->onFinished.Add(tutorial, &GameControllerTutorial::OnFinishRecipeA);
  });

  ASSERT_TRUE(Play("cook"));
  ASSERT_TRUE(Eventually([this] { return Count(orders) == 5; }, 120));
  // Drops what the main script recorded, up to the first 20. Were 20 never raised, the list would
  // end up empty and the comparison would fail.
  steps.erase(steps.begin(), std::ranges::find(steps, 20));
  EXPECT_EQ(steps, (std::vector{20, 21, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}));
}

}  // namespace
}  // namespace potluck
