/*
 * Checks what guides a player through the kitchen: hints on the table, queued tips, star challenge
 * banners, finger lessons and mission tips. Tests in a match first go through KitchenTest's Enter
 * helpers, then clear the warm-up's tips, because TipsManager keeps a single queue, showingOrder,
 * and Shown looks at its front. The tests of crafting steps and mission tips only boot the phone
 * and build their own data.
 */
#include "economy/missions/mission_data.h"
#include "engine/ui/text.h"
#include "foundation/data/level_data.h"
#include "foundation/pages/ui_page_base.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/panning/accelerometer_ui.h"
#include "kitchen/tips/level_tips_ingredients.h"
#include "kitchen/tips/mission_tips_manager.h"
#include "kitchen/tips/tips_manager.h"
#include "kitchen/tips/tips_panel.h"
#include "match/controllers/game_controller_solo.h"
#include "scenes/kitchen/kitchen_pieces.h"

namespace potluck {
namespace {

class GuidanceTest : public KitchenTest {
 protected:
  // Defines a tip with the given rules.
  static Template Tip(const std::string& name, const std::function<void(TipsBlock&)>& rules) {
    // The builder keeps its own copy of the rules, since the caller's lambda is a temporary that
    // may be gone when the template is built.
    return DefineTemplate(name, [rules](Object& root) {
      root.AddComponent<UI_PageBase>().trackForBack = false;
      rules(root.AddComponent<TipsBlock>());
    });
  }

  // Requests the tips, closes each as it opens, and tells how many did.
  int Shown(const std::vector<Template>& tips) {
    // Runs all 20 steps even when nothing opens. A tip that waits at the front without showing is
    // not counted, and hiding the front one makes way for the next. The queue must start empty, or
    // leftover tips would be counted too.
    TipsManager& manager = *TipsManager::instance;
    manager.SpawnToTipsManager(tips);
    int shown = 0;
    for (int frame = 0; frame < 20; ++frame) {
      simulation.Step();
      if (manager.showingOrder.empty() || !manager.showingOrder[0]->showing) continue;
      ++shown;
      manager.showingOrder[0]->HidePanel();
    }
    EXPECT_TRUE(manager.showingOrder.empty());
    return shown;
  }
};

TEST_F(GuidanceTest, HintsPreferOrdersThenToolsThenTheBinThenTheCrate) {
  PlaySolo();
  // Every order is a salmon nigiri, so rice is wanted while tuna and noodles are not.
  for (SlotUI* pick : GameControllerSolo::get()->pickSlots) {
    pick->ResetSlot();
    pick->SpawnRecipe(kSalmonNigiri, std::nullopt, false, 0, SpawnType::Spawn, RecipeState::Step1, -1);
  }
  Put(0, ToolId::Crate);
  Put(1, ToolId::Pot);  // empty and idle, it must not hide the others
  ASSERT_TRUE(Play("until 'Local Slot 0/Tap Hint' 2"));

  const auto expectAfterATouch = [this](const std::string& hint) {
    phone().finger.Tap(PlaceOf(-1));
    FinishGesture();
    Wait(1);
    EXPECT_TRUE(Play(Format("expect \"{}\"", hint)));
  };
  // The hints are tried from the weakest up, and what caused the weaker ones stays on the table.
  // Two tunas fill the last of the four slots and bring up the bin. Noodles then replace one tuna,
  // yet the other still lies in slot 2 when the pot's hint must win. Rice must in turn win over
  // both.
  Put(2, kTuna);
  Put(3, kTuna);
  expectAfterATouch("Bin me!");
  Slot(3).ResetSlot();
  Put(3, kNoodles);
  IngredientById(kNoodles)->transformRequirement = 100;
  expectAfterATouch("Cook me!");
  Put(0, kRice);
  expectAfterATouch("Add me!");

  Slot(0).DestroyFood();
  EXPECT_TRUE(Play("until-no \"Add me!\" 1")) << "a hint goes with its food";
}

TEST_F(GuidanceTest, TheWarmUpsTipsComeInTurnAndABadgeOpensItsToolsTip) {
  EnterSolo();
  const auto ends = Counter(TipsManager::OnTipsEnd);
  ASSERT_TRUE(Play("expect \"Your kitchen\" \n tap \"Got it!\" \n until \"Today's food\" 1"));
  ReadTips();
  EXPECT_EQ(*ends, 1);
  EXPECT_EQ(Shown({"Tips/Solo"}), 0) << "it is shown once ever";

  ToolData& pan = Tune(ToolId::Pan, 10);
  // An upgradeLevel of 14 with a boostLevel of 1 must read 15 on the badge.
  pan.upgradeLevel = 14;
  pan.boostLevel = 1;
  Put(0, ToolId::Pan);
  ASSERT_TRUE(Play("until silver/Level 1 \n expect silver/Level \"15\" \n tap Badge \n until \"Frying pan\" 1"));
}

TEST_F(GuidanceTest, TipsKeepToTheirFrequencyLimitAndCoolDown) {
  EnterSolo();
  ReadTips();
  const auto pattern = [this](const Template& tip) {
    std::string shows;
    for (int request = 0; request < 6; ++request) shows += std::to_string(Shown({tip}));
    return shows;
  };
  // Each digit is one request, 1 if the tip opened. A tipsFrequency of 2 lets two requests pass
  // unshown before each showing, hence 001001.
  EXPECT_EQ(pattern(Tip("Rare", [](TipsBlock& tip) { tip.tipsFrequency = 2; })), "001001");
  EXPECT_EQ(pattern(Tip("Twice", [](TipsBlock& tip) { tip.showLimit = 2; })), "110000");
  EXPECT_EQ(pattern(Tip("Level", [](TipsBlock& tip) { tip.showOncePerLevel = true; })), "100000");
  // Requests lie 20 steps apart, the length of Shown's loop. The cool-down outlasts three such
  // spans but not four, so the fifth request shows again. Changing the loop's length would change
  // this pattern.
  EXPECT_EQ(pattern(Tip("Calm", [](TipsBlock& tip) { tip.coolDown = 1.1f; })), "100010");

  // Both pass when requested, and the second is used up by the time that its turn comes.
  const auto shared = [](TipsBlock& tip) { tip.tipsID = "shared", tip.showLimit = 1; };
  EXPECT_EQ(Shown({Tip("First", shared), Tip("Second", shared)}), 1);
  // The two tips count under one tipsID, whose entry is the newest in the save.
  EXPECT_EQ(Save().tipsStatsList.back().currentShowed, 1);
}

TEST_F(GuidanceTest, TheNextStarChallengeReplacesTheLastOne) {
  EnterSolo();
  ReadTips();
  TipsPanel& panel = *FindComponent<TipsPanel>();
  const auto banners = [&panel] {
    std::string shown;
    for (const Object* banner :
         {panel.threeStarChallenge.get(), panel.sixStarChallenge.get(), panel.nineStarChallenge.get()}) {
      shown += banner->activeSelf() ? '1' : '0';
    }
    return shown;
  };
  EXPECT_EQ(banners(), "100") << "no stars yet";

  LevelData& level = *CurrentLevel();
  // The banner is for the next goal above the score: 4 stars lead to six, 8 to nine, and 9 leave
  // none to show.
  for (const auto& [stars, expected] : {std::pair{4, "010"}, {8, "001"}, {9, "000"}}) {
    level.highScores[0] = stars;
    // The tips were marked as shown by the earlier call, so the marks are cleared to let each
    // score choose afresh.
    for (TipsPanel::Tip& tip : panel.tips) tip.shown = false;
    panel.ShowStarChallenge();
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_EQ(banners(), expected) << stars << " stars";
  }
}

TEST_F(GuidanceTest, AWideSoloTableTeachesItsSlideOnceAndTheFingerSlidesIt) {
  EnterSolo("SU0000", 8);
  ReadTips();
  // Eight slots make the table wide enough to slide. The tap lands on the lesson's hand, and must
  // reach the arrow beneath it.
  ASSERT_TRUE(Play("until Slide_TableLesson/Finger/Hand \n tap Slide_TableLesson/Finger/Hand \n wait 1"));
  EXPECT_EQ(FindComponent<AccelerometerUI>()->currentPos, AccelerometerUI::kLeft) << "the finger pressed the arrow";
  EXPECT_TRUE(Play("expect-no Slide_TableLesson/Finger/Hand"));
  EXPECT_TRUE(Save().player.meta_doneSlidingTable);
}

TEST_F(GuidanceTest, AFirstOnlineMatchLeadsToTheAutomaticRequests) {
  EnterOnline();
  ReadTips();
  // The lesson has two stages: the first tap opens the chat panel, the second turns the requests
  // on.
  ASSERT_TRUE(Play("until Auto_RequestLesson/Finger/Hand"));
  ASSERT_TRUE(Play("tap Auto_RequestLesson/Finger/Hand \n until 'Chat Panel'"));
  ASSERT_TRUE(Play("tap Auto_RequestLesson/Finger/Hand \n wait 1"));
  EXPECT_TRUE(Save().autoRequestEnabled);
  EXPECT_TRUE(Save().player.meta_doneAutoRequest);
  EXPECT_TRUE(Play("expect-no Auto_RequestLesson/Finger/Hand"));
}

TEST_F(GuidanceTest, CraftingStepsRunFromTheCrateOutwardsEvenOnCircularData) {
  ASSERT_TRUE(Boot());
  ToolData* board = ToolById(static_cast<int>(ToolId::Board));
  IngredientData* chopped = IngredientById(kChoppedLeek);
  // Chopped leek now lists itself as its own first input, so a search that followed it blindly
  // would never end. The recipe also names it twice. Two steps must remain, from muddy leek
  // through the sink and then the board, and crispy bacon adds none because its pan is missing.
  chopped->inputPairs.insert(chopped->inputPairs.begin(), {false, chopped, board, chopped});
  RecipeData recipe;
  recipe.step1_Ingredients = {chopped, IngredientById(kCrispyBacon), chopped};
  LevelData level;
  level.recipeList = {&recipe};
  level.ingredientList = {IngredientById(kMuddyLeek), IngredientById(kBacon)};
  level.playerSets[0].tools = {board, ToolById(static_cast<int>(ToolId::Sink))};  // no pan

  const std::vector<ToolInOutput> steps = LevelTipsIngredients::CraftingSteps(level);
  ASSERT_EQ(Count(steps), 2);
  EXPECT_EQ(steps[0].input->id, kMuddyLeek);
  EXPECT_EQ(steps[1].output, chopped);
}

TEST_F(GuidanceTest, AMissionsTipShowsItsProgressAndEachRewardOnce) {
  ASSERT_TRUE(Boot());
  BuildObject("Tips", nullptr, scenes::BuildMissionTips);
  MissionData slot;
  slot.starsCollected = 2;
  // Two stars of five give "2 / 5". The first reward's 3 and the second's 7 give "x3" and "x7",
  // and with only two rewards no third entry may appear.
  slot.mission.emplace().data = {
      .starRank = StarRank::AMBER, .starTarget = 5, .potentialRewards = {{"", 0, 40, 3}, {"UC0100", 7, 0, 0}}};
  MissionTipsManager::instance->ShowMissionTip(&slot, "SU0000");
  EXPECT_TRUE(Play(R"(wait 0.5
                      expect "2 / 5"
                      expect "x3"
                      expect "x7"
                      expect-no 'Reward 3'
                      tap "Got it!"
                      until-no "2 / 5" 1)"));
}

}  // namespace

}  // namespace potluck
