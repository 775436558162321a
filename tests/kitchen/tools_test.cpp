/*
 * Works each kitchen tool on a solo table and checks when it gives its output, burns or refuses.
 * Lay sets a requirement of 100 and puts the tool down before the food, and Tune sets the rate and
 * ability that decide how fast the progress gets there. The tests then tap, hold or wait, either
 * for fixed times or until the tool reaches a state. Requirements, rates and abilities sit in
 * shared data, so a second Tune also governs tools that are already on the table.
 */
#include "kitchen/kitchen_test.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/tools/tool_food_crate.h"
#include "kitchen/tools/tool_hold_release.h"
#include "kitchen/tools/tool_rapid_tap.h"
#include "kitchen/tools/tool_rhythm_tap.h"
#include "kitchen/tools/tool_tap_on_off.h"
#include "match/match_keys.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

using Ability = ToolAbility::Type;

class ToolsTest : public KitchenTest {
 protected:
  void SetUp() override { PlaySolo(); }

  // The tool on a slot with food that needs a progress of 100.
  template <class Function>
  Function& Lay(int slot, ToolId tool, Food food) {
    // Written to the food's data, so it holds for this food on other slots too.
    for (const ToolInOutput& step : IngredientById(food)->outputPairs) step.output->transformRequirement = 100;
    Put(slot, tool);
    Put(slot, food);
    return *In<Function>(slot);
  }
  bool Reaches(const ToolFuction& tool, float progress) {
    return Eventually([&] { return tool.progress() >= progress; });
  }
  bool Overheats(int slot) {
    return Eventually([=] { return Slot(slot).overHeatObjects[0]->activeSelf(); });
  }
  bool Becomes(int slot, Food food) {
    return Eventually([=] { return FoodOn(slot) == food; });
  }
};

TEST_F(ToolsTest, CrateCyclesItsStockAndStartsOverOnceFoodIsTaken) {
  CurrentLevel()->ingredientList = {IngredientById(kSalmon), IngredientById(kRice), IngredientById(kTuna)};
  Put(0, ToolId::Crate);
  // Five taps on a stock of three show the wrap from tuna back to salmon. Each tap replaces the
  // food before it.
  for (const Food expected : {kSalmon, kRice, kTuna, kSalmon, kRice}) {
    Tap(0);
    EXPECT_EQ(FoodOn(0), expected);
  }
  // Taking the rice resets the cycle, so salmon comes next and not tuna.
  Drag(0, 1);
  Tap(0);
  EXPECT_EQ(FoodOn(0), kSalmon);
  EXPECT_EQ(FoodOn(1), kRice);

  IngredientById(kSalmon)->isIndestructable = true;
  Tap(0);
  EXPECT_TRUE(Becomes(3, kSalmon)) << "what cannot be lost comes back on a free slot";
}

TEST_F(ToolsTest, RapidTapFinishesOnTheFourthTapOrAfterFourSeconds) {
  const ToolData& board = Tune(ToolId::Board, 25);
  Lay<Tool_RapidTap>(0, ToolId::Board, kSalmon);
  // Four taps of 25 make 100. The check before each tap shows that 75 is not yet enough.
  for (int taps = 0; taps < 4; ++taps) {
    EXPECT_EQ(FoodOn(0), kSalmon);
    Tap(0);
  }
  EXPECT_EQ(FoodOn(0), kSlicedSalmon);
  EXPECT_EQ(board.timesUsed, 4);
  EXPECT_FALSE(Slot(0).progressBarObject->activeSelf());

  // Untouched, the board works at 25 a second and needs four seconds, which the waits enclose at
  // 3.8 and 4.1.
  Lay<Tool_RapidTap>(1, ToolId::Board, kSalmon);
  Wait(3.8);
  EXPECT_EQ(FoodOn(1), kSalmon);
  Wait(0.3);
  EXPECT_EQ(FoodOn(1), kSlicedSalmon);
}

TEST_F(ToolsTest, ABurstOfTapsIsProductiveOnce) {
  // At a rate of 1 the thirty taps cannot finish the salmon, so the burst is all that can happen.
  Tune(ToolId::Board, 1);
  Lay<Tool_RapidTap>(0, ToolId::Board, kSalmon);
  const auto bursts = Counter(LevelEvents::OnProductive);
  for (int taps = 0; taps < 10; ++taps) Tap(0);
  EXPECT_EQ(*bursts, 0) << "the count drains";
  for (int taps = 0; taps < 20; ++taps) Tap(0);
  EXPECT_EQ(*bursts, 1);
}

TEST_F(ToolsTest, MultiTapEchoesOnceAndSpaceSaverSkipsAStep) {
  Tune(ToolId::Board, 10, Ability::MultiTap);
  const auto& tapped = Lay<Tool_RapidTap>(0, ToolId::Board, kSalmon);
  const auto& other = Lay<Tool_RapidTap>(1, ToolId::Board, kSalmon);
  Tap(0);
  // The tap gives 10, and the tolerance allows for what the board adds by itself. An echo that
  // came back would give 20.
  EXPECT_NEAR(tapped.progress(), 12, 2);
  EXPECT_NEAR(other.progress(), 12, 2);

  // A plain board has no step for a muddy leek. With SpaceSaver it goes straight to the chopped
  // one.
  EXPECT_FALSE(Lay<Tool_RapidTap>(2, ToolId::Board, kMuddyLeek).hasWork());
  Tune(ToolId::Board, 50, Ability::SpaceSaver);
  Lay<Tool_RapidTap>(3, ToolId::Board, kMuddyLeek);
  EXPECT_TRUE(Becomes(3, kChoppedLeek));
}

TEST_F(ToolsTest, HoldReleaseGivesItsOutputOnlyWhenLetGoAfterItIsReady) {
  ToolData& sink = Tune(ToolId::Sink, 10);
  // The skin's prefab decides which mini-action the sink gets, so it must be set before the sink
  // is laid.
  sink.GetSkin()->toolPrefab = "Tools/HoldSink";
  const auto& tool = Lay<Tool_HoldRelease>(0, ToolId::Sink, kDirtyPlate);
  const auto holdUntil = [&](float progress) {
    phone().finger.Press(PlaceOf(0));
    ASSERT_TRUE(Reaches(tool, progress));
    EXPECT_TRUE(Slot(0).locked);
    phone().finger.Lift();
    FinishGesture();
    EXPECT_FALSE(Slot(0).locked);
  };
  // Progress goes in steps of 3, so the first hold stops at 33 steps, or 99, and gives nothing. It
  // is kept, and the 34th step makes 102.
  holdUntil(98);
  EXPECT_EQ(FoodOn(0), kDirtyPlate);
  EXPECT_FLOAT_EQ(tool.progress(), 99);
  holdUntil(100);
  EXPECT_EQ(FoodOn(0), kPlate);
  EXPECT_EQ(sink.timesUsed, 34);

  sink.rate = 1000;  // it burns at twenty times the requirement
  Lay<Tool_HoldRelease>(1, ToolId::Sink, kDirtyPlate);
  phone().finger.Hold(PlaceOf(1), 3);
  FinishGesture();
  EXPECT_EQ(FoodOn(1), kInedible);
  EXPECT_FALSE(Slot(1).locked);
}

TEST_F(ToolsTest, RhythmTapNeedsAFlipInEachWindow) {
  Tune(ToolId::Pan, 10);
  const auto& pan = Lay<Tool_RhythmTap>(0, ToolId::Pan, kBacon);
  // At 9 the alert is not yet on, so the flip comes too early and throws the stage's progress
  // away.
  ASSERT_TRUE(Reaches(pan, 9));
  Tap(0);
  EXPECT_LE(pan.progress(), 3) << "an early tap costs the stage";

  ASSERT_TRUE(Overheats(0));
  EXPECT_FLOAT_EQ(pan.progress(), 18);
  // The alert is already on, so the first wait ends at once.
  for (int flips = 0; flips < 4; ++flips) {
    ASSERT_TRUE(Overheats(0));
    Tap(0);
    EXPECT_EQ(pan.currentStagesDone, flips + 1);
  }
  EXPECT_TRUE(Becomes(0, kCrispyBacon));
}

TEST_F(ToolsTest, RhythmTapBurnsWhenLeftAloneUnlessItFlipsByItself) {
  const ToolData& data = Tune(ToolId::Pan, 10);
  const auto burns = Counter(LevelEvents::OnSpawnIneditable);
  const auto warnings = Counter(ToolFuction::OnStartBurning);
  Lay<Tool_RhythmTap>(0, ToolId::Pan, kBacon);
  ASSERT_TRUE(Becomes(0, kInedible));
  // Thirteen steps make 39, still within 40. The fourteenth makes 42 and burns the bacon.
  EXPECT_EQ(data.timesUsed, 14) << "steps of 3 up to 20 + 20";
  EXPECT_FALSE(Slot(0).overHeatObjects[0]->activeSelf());

  Tune(ToolId::Pan, 10, Ability::NoBurning);
  Lay<Tool_RhythmTap>(1, ToolId::Pan, kBacon);
  EXPECT_TRUE(Becomes(1, kCrispyBacon));
  // Both counters still show the first pan's single burn and warning, so the second added none.
  EXPECT_EQ(*burns, 1);
  EXPECT_EQ(*warnings, 1);
}

TEST_F(ToolsTest, ABoostersStageCountHoldsForAlertAndTapAlike) {
  ToolData& data = Tune(ToolId::Pan, 10);
  data.boostLevel = 1;
  // Level 1 asks for three stages, so three flips must be enough.
  data.upgradeConfig[1] = {.overcookPercentage = 15, .stagesCount = 3};
  Lay<Tool_RhythmTap>(0, ToolId::Pan, kBacon);
  for (int flips = 0; flips < 3; ++flips) {
    ASSERT_TRUE(Overheats(0));
    Tap(0);
  }
  EXPECT_TRUE(Becomes(0, kCrispyBacon));
  EXPECT_EQ(data.boostLevel, 1) << "the badge's set-up must leave it for the whole match";
}

TEST_F(ToolsTest, TapOnOffKeepsSeventyPercentWhenLiftedAndGivesItsOutputInTheWindow) {
  Tune(ToolId::Pot, 10);
  const auto& pot = Lay<Tool_TapOnOff>(0, ToolId::Pot, kNoodles);
  Tap(0);
  Tap(0);  // within the cool-down
  ASSERT_TRUE(Reaches(pot, 30));
  // The tap just before was ignored, so the pot is still on and the drag cannot lift the noodles.
  Drag(0, 1);
  EXPECT_EQ(FoodOn(1), kNothing) << "the lid is closed";

  ASSERT_TRUE(Reaches(pot, 90));
  Tap(0);
  Drag(0, 1);
  // Lifted at 90, the noodles keep 0.7 * 90 = 63.
  EXPECT_FLOAT_EQ(Slot(1).currentIngredient->progressFloat, 63);

  Drag(1, 0);
  Tap(0);
  ASSERT_TRUE(Overheats(0));
  Tap(0);
  EXPECT_EQ(FoodOn(0), kBoiledNoodles);
}

TEST_F(ToolsTest, TapOnOffStandsStillInAPauseAndBurnsOnce) {
  Tune(ToolId::Pot, 50);
  const auto burns = Counter(LevelEvents::OnSpawnIneditable);
  const auto& pot = Lay<Tool_TapOnOff>(0, ToolId::Pot, kNoodles);
  Tap(0);
  ASSERT_TRUE(Reaches(pot, 30));
  PhotonNetworkManager::SetProperty(MatchKeys::kPaused, true);
  Wait(3);
  EXPECT_FLOAT_EQ(pot.progress(), 30);
  PhotonNetworkManager::SetProperty(MatchKeys::kPaused, false);

  ASSERT_TRUE(Becomes(0, kInedible));
  // Time for a second burn, if the pot were still running.
  Wait(2);
  EXPECT_EQ(*burns, 1);
  EXPECT_FALSE(pot.cooking);
  EXPECT_FALSE(Slot(0).locked);
}

TEST_F(ToolsTest, ASmarterPotNeedsNoTapAndAManualOneCooksItsOrderByTapsAlone) {
  Tune(ToolId::Pot, 50, Ability::Smarter);
  Lay<Tool_TapOnOff>(0, ToolId::Pot, kNoodles);
  EXPECT_TRUE(Becomes(0, kBoiledNoodles));

  Tune(ToolId::Pot, 50, Ability::Manual);
  Put(1, kTomatoSoup, RecipeState::Tool, 30);
  Wait(2);
  EXPECT_EQ(In<ToolRecipe>(1)->progress, 0);
  // Each tap adds 15, so seven make 105. The order is ready then, but it takes one more tap to
  // finish it.
  for (int taps = 0; taps < 7; ++taps) Tap(1);
  EXPECT_FLOAT_EQ(In<ToolRecipe>(1)->progress, 105);
  Tap(1);
  EXPECT_EQ(Slot(1).currentRecipe->recipeState, RecipeState::Finished);
}

TEST_F(ToolsTest, FoodRemovedWithoutAFingerLeavesNoOutputBehind) {
  Tune(ToolId::Pot, 50);
  const auto& pot = Lay<Tool_TapOnOff>(0, ToolId::Pot, kNoodles);
  Tap(0);
  ASSERT_TRUE(Reaches(pot, 30));
  // No drag lifts it from under the closed lid: the board removes it as the bin does.
  LevelController::instance->CmdDelete(LocalSeat(), 0, ObjectType::Ingredient, false, false, true);
  Put(1, kRice);  // the pool hands the same object out again
  // Long enough for the noodles to have been done. The pot must neither put an output on its slot
  // nor add progress to the object that is now the rice.
  Wait(5);
  EXPECT_EQ(FoodOn(0), kNothing);
  EXPECT_FALSE(Slot(0).locked);
  EXPECT_EQ(Slot(1).currentIngredient->progressFloat, 0);
}

TEST_F(ToolsTest, AMagneticSinkAttractsPlatesWhileItIsFree) {
  Put(2, ToolId::Sink);
  EXPECT_EQ(LocalTable()->GetMagneticSlot(kDirtyPlate), nullptr);
  // The sink already lies there, so the ability is looked up when the slot is asked for.
  Tune(ToolId::Sink, 1, Ability::Magnetic);
  EXPECT_EQ(LocalTable()->GetMagneticSlot(kDirtyPlate), &Slot(2));
  EXPECT_EQ(LocalTable()->GetMagneticSlot(kSalmon), nullptr);
  Put(2, kDirtyPlate);
  EXPECT_EQ(LocalTable()->GetMagneticSlot(kDirtyPlate), nullptr);
}

}  // namespace

}  // namespace potluck
