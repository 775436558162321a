/*
 * Plays orders on a solo table from ticket to delivered dish. The tests first fix the timers,
 * scores and tool rates that their numbers rest on, then place objects, send finger gestures
 * through the simulated phone, and read the order's state, timer, score or face. An order moves
 * through its ingredient steps to its tool and becomes a finished dish, and that dish adds its
 * score to the level when it is delivered.
 */
#include "engine/ui/text.h"
#include "kitchen/avatars/customer_slot.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/orders/done_recipe.h"
#include "kitchen/orders/step_recipe.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/tools/tool_tap_on_off.h"
#include "match/controllers/game_controller_solo.h"

namespace potluck {
namespace {

class OrdersTest : public KitchenTest {
 protected:
  void SetUp() override {
    PlaySolo();
    RecipeById(kSalmonNigiri)->timerDuration = RecipeById(kTomatoSoup)->timerDuration = 60;
  }

  static Recipe& Order(int slot = 0) { return *Slot(slot).currentRecipe; }
  // The position of the first active face, so a higher number is a sourer one. With no face active
  // it is the size of the list.
  static int Face() {
    const auto& faces = In<StepRecipe>(0)->emojis;
    return static_cast<int>(std::ranges::find_if(faces, [](const Object* face) { return face->activeSelf(); }) -
                            faces.begin());
  }
  // Goes through slot 3, which must be free. Food that the order refuses stays there.
  void Add(Food food, int slot = 0) {
    Put(3, food);
    Drag(3, slot);
  }
};

TEST_F(OrdersTest, TwoStepsAndAToolLeadToADishWithItsScore) {
  // These give 20 + 10 + 5 = 35 before the time bonus of 7.5. Score and tip are rounded
  // separately, each half to the even neighbour: 42.5 becomes 42, while 7.5 becomes 8.
  Design().recipeScore_ScoreBase = 20;
  Design().recipeScore_2StepBase = 10;
  Design().recipeScore_ActionBase = 5;
  Design().recipeScore_ScoreMultiplyer = 0.5f;
  Design().star2RatioRecipe = 0.5f;
  RecipeById(kTomatoSoup)->step1_Ingredients = {IngredientById(kChoppedTomato)};
  RecipeById(kTomatoSoup)->step2_Ingredients = {IngredientById(kRice)};
  Tune(ToolId::Pot, 20);

  Put(0, kTomatoSoup);
  Add(kRice);
  EXPECT_EQ(FoodOn(3), kRice) << "the second step's ingredient must wait";
  // Parks the rice on slot 2, as the next Add needs slot 3.
  Drag(3, 2);
  Add(kChoppedTomato);
  ASSERT_EQ(Order().recipeState, RecipeState::Step2);
  Order().currentTime = 30.6f;  // 30 when rounded, after the drag
  Drag(2, 0);
  ASSERT_EQ(Order().recipeState, RecipeState::Tool);

  Wait(1);
  Tap(0);
  ASSERT_TRUE(In<Tool_TapOnOff>(0)->cooking) << "an order cannot be taken off early";
  ASSERT_TRUE(Eventually([] { return In<Tool_TapOnOff>(0)->isBurning(); }));
  Tap(0);
  const DoneRecipe& dish = *In<DoneRecipe>(0);
  EXPECT_EQ(dish.score, 42) << "35 + 7.5, to the even neighbour";
  EXPECT_EQ(dish.numStars, 3);
  EXPECT_EQ(dish.tipText->text, "8");

  Drag(0, 1);
  Tap(0);
  Tap(0);
  Wait(1);
  EXPECT_TRUE(Slot(0).isEmpty() && Slot(1).isEmpty());
  EXPECT_EQ(LevelController::instance->currentScore, 42);
}

TEST_F(OrdersTest, ALateDishEarnsOneStarAndDeliversItselfAfterFourSeconds) {
  Put(0, kSalmonNigiri, RecipeState::Finished, 0);
  EXPECT_EQ(In<DoneRecipe>(0)->numStars, 1);
  // The two waits stand on either side of the four seconds, at 3.8 and 4.1.
  Wait(3.8);
  EXPECT_EQ(LevelController::instance->currentScore, 0);
  Wait(0.3);
  EXPECT_EQ(LevelController::instance->currentScore, RoundToInt(Design().recipeScore_ScoreBase));
}

TEST_F(OrdersTest, AnIngredientBuysTimeButNeitherExceedsTheCapNorCutsABoost) {
  // Rice adds 6 seconds: 20 becomes 26, while 58 would become 64 and stops at 60. A boosted ticket
  // starts at 60 + 15 = 75 and must not be pulled down to 60.
  const struct {
    float boost, before, after;
  } cases[] = {{0, 20, 26}, {0, 58, 60}, {15, 75, 75}};
  for (const auto& [boost, before, after] : cases) {
    Design().boostModifiers.recipeDuration = boost;
    Put(0, kSalmonNigiri);
    EXPECT_NEAR(Order().currentTime, 60 + boost, 0.1);
    Order().currentTime = before;
    Order().PutFoodIn(kRice);
    EXPECT_FLOAT_EQ(Order().currentTime, after);
    Slot(0).ResetSlot();
  }
}

TEST_F(OrdersTest, TheFaceSoursWithTheTimerAndAnExpiredTicketCanStillBeFinished) {
  // Keeps the customers' own orders from expiring, so that the failure counted below is this
  // ticket's.
  for (const SlotUI* pick : GameControllerSolo::get()->pickSlots) pick->currentRecipe->allowDecay = false;
  const auto failures = Counter(LevelEvents::OnOrderFailed);
  Put(0, kSalmonNigiri);
  // Of 60 seconds 52 are left, and the rice lifts them to 58. After 29 more about 29 remain, and
  // 31 later the timer has run out.
  Wait(8);
  EXPECT_EQ(Face(), 1);
  Order().PutFoodIn(kRice);
  EXPECT_EQ(Face(), 0) << "the bonus has lifted it over the first threshold again";
  Wait(29);
  EXPECT_EQ(Face(), 4);
  Wait(31);
  EXPECT_EQ(Face(), 8);
  EXPECT_EQ(*failures, 1);

  Add(kPlate);
  Add(kSlicedSalmon);
  EXPECT_EQ(Order().recipeState, RecipeState::Finished);
}

TEST_F(OrdersTest, ABurntSoloOrderFreesItsCustomer) {
  Tune(ToolId::Pot, 100);
  // Read before the reset, since the respawned order must be linked to the same customer.
  const int customer = Order(-1).linkedCustomer;
  Slot(-1).ResetSlot();
  Slot(-1).SpawnRecipe(kTomatoSoup, std::nullopt, false, 30, SpawnType::Spawn, RecipeState::Tool, customer);
  ASSERT_TRUE(Eventually([] { return FoodOn(-1) == kInedible; }));
  EXPECT_FALSE(GameControllerSolo::get()->customers[customer]->inUse);
  ASSERT_TRUE(Play("drag 'Pick Slot 0' Bin"));
  Wait(0.1);
  EXPECT_EQ(FoodOn(-1), kNothing);
}

TEST_F(OrdersTest, HoldingATicketExplainsItUntilTheRelease) {
  CurrentLevel()->playerSets[0].tools = {ToolById(static_cast<int>(ToolId::Board))};
  Put(0, kTomatoSoup);
  const Object& popUp = *LevelController::instance->RecipePopUp;
  phone().finger.Press(PlaceOf(0));
  Wait(1);
  EXPECT_TRUE(Play("expect \"Boil it\" \n expect-no \"Then these:\""));
  const auto pictures = popUp.GetComponentsInChildren<Image>();
  EXPECT_TRUE(std::ranges::any_of(pictures, [](const Image* image) { return image->sprite == "Tools/board"; }));
  phone().finger.Lift();
  FinishGesture();
  EXPECT_FALSE(popUp.activeSelf());
}

}  // namespace

}  // namespace potluck
