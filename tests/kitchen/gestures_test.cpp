#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/orders/step_recipe.h"
#include "kitchen/panning/accelerometer_ui.h"
#include "kitchen/table/bin.h"
#include "kitchen/touch/touch_manager.h"
#include "services/save/global_save.h"

namespace potluck {
namespace {

using GesturesTest = KitchenTest;

TEST_F(GesturesTest, ATapMayWobbleAndMayFitIntoOneFrame) {
  PlaySolo();
  Put(0, ToolId::Crate);
  phone().finger.Drag(PlaceOf(0), PlaceOf(0) + Vec2{14, -14}, 0.1f);
  FinishGesture();
  EXPECT_EQ(FoodOn(0), kSalmon);

  Input::Push({PointerInput::Kind::Down, 0, PlaceOf(0)});
  Input::Push({PointerInput::Kind::Up, 0, PlaceOf(0)});
  simulation.Step();
  EXPECT_EQ(FoodOn(0), kRice);

  Input::Push({PointerInput::Kind::Down, 1, PlaceOf(0)});
  Input::Push({PointerInput::Kind::Up, 1, PlaceOf(0)});
  Wait(0.1);
  EXPECT_EQ(FoodOn(0), kRice) << "a second finger does nothing";
}

// On a slow phone a tap's press and lifting come in one frame, in two, or with long frames between, as a busy browser
// hands them over a frame or two late: each is a tap. Likewise a drag's moves.
TEST_F(GesturesTest, ATapOnASlowPhoneIsATapHoweverItsFramesFall) {
  PlaySolo();
  Put(0, ToolId::Crate);
  const auto frame = [&] {
    const int64_t at = phone().device().clock().frame;
    while (phone().device().clock().frame == at) simulation.Step();
  };
  for (const double seconds : {0.2, 0.25, 0.3}) {
    phone().SetFrameSeconds(seconds);
    for (int between = 0; between <= 3; ++between) {
      SCOPED_TRACE(Format("frames of {} s, {} between the press and its lifting", seconds, between));
      const int before = FoodOn(0);
      Input::Push({PointerInput::Kind::Down, 0, PlaceOf(0)});
      for (int i = 0; i < between; ++i) frame();
      Input::Push({PointerInput::Kind::Up, 0, PlaceOf(0)});
      frame();
      frame();
      EXPECT_NE(FoodOn(0), before);
    }
  }
  // A busy browser may hand a lifting over so many frames late that they have taken the press for a hold: the lifting's
  // own time tells a tap from a press that did last as long as a hold, which gets no food from the crate.
  phone().SetFrameSeconds(0.15);
  for (const auto& [lasted, isTap] : {std::pair{0.05, true}, {0.3, true}, {0.8, false}}) {
    SCOPED_TRACE(Format("lifted {} s after its press, handed over six frames later", lasted));
    const int before = FoodOn(0);
    TapLiftedLate(PlaceOf(0), lasted);
    EXPECT_EQ(FoodOn(0) != before, isTap);
  }
  Put(2, kRice);
  Input::Push({PointerInput::Kind::Down, 0, PlaceOf(2)});
  for (int i = 0; i < 3; ++i) frame();
  Input::Push({PointerInput::Kind::Move, 0, PlaceOf(3)});
  frame();
  Input::Push({PointerInput::Kind::Up, 0, PlaceOf(3)});
  frame();
  frame();
  EXPECT_EQ(FoodOn(3), kRice) << "a drag whose moves come two long frames after its press";
  // Or so many frames later that they have taken the press for a hold, though by their own times the moves came soon.
  phone().SetFrameSeconds(0.15);
  const double pressed = Time::PreciseRealNow();
  Input::Push({PointerInput::Kind::Down, 0, PlaceOf(3), pressed});
  for (int i = 0; i < 6; ++i) frame();
  Input::Push({PointerInput::Kind::Move, 0, PlaceOf(1), pressed + 0.2});
  frame();
  Input::Push({PointerInput::Kind::Up, 0, PlaceOf(1), pressed + 0.3});
  frame();
  frame();
  EXPECT_EQ(FoodOn(1), kRice) << "a drag whose moves come six long frames after its press";
  Slot(1).ResetSlot();
  Put(3, kRice);
  phone().SetFrameSeconds(0.25);
  frame();
  phone().finger.Drag(PlaceOf(3), PlaceOf(2), 0.15f);  // its press, moves and lifting all in the next frame
  frame();
  frame();
  EXPECT_EQ(FoodOn(2), kRice) << "a drag whose press, moves and lifting all come in one slow frame";
  Slot(2).ResetSlot();
  phone().SetFrameSeconds(0);

  // A drag whose press, one move and lifting all come in one frame, as a browser gives a whole flick.
  Put(2, kRice);
  Input::Push({PointerInput::Kind::Down, 0, PlaceOf(2)});
  Input::Push({PointerInput::Kind::Move, 0, PlaceOf(3)});
  Input::Push({PointerInput::Kind::Up, 0, PlaceOf(3)});
  Wait(0.5);
  EXPECT_EQ(FoodOn(3), kRice);
  Input::Push({PointerInput::Kind::Down, 0, PlaceOf(3)});
  Input::Push({PointerInput::Kind::Up, 0, PlaceOf(1)});
  Wait(0.5);
  EXPECT_EQ(FoodOn(1), kRice) << "a lifting far from its press, with no move between";
}

TEST_F(GesturesTest, TheGhostFollowsTheFingerAndARefusedDropGlidesBack) {
  PlaySolo();
  Put(0, kRice);
  const Ingredient& rice = *Slot(0).currentIngredient;
  const Vec2 nowhere{100, 60};
  phone().finger.Press(PlaceOf(0));
  phone().finger.MoveTo(nowhere, 0.2f);
  while (phone().finger.busy()) simulation.Step();
  EXPECT_LT(Distance(TouchManager::instance->draggingItemGhost->position(), nowhere), 1);
  EXPECT_FALSE(rice.object().activeSelf());

  phone().finger.Lift();
  FinishGesture();
  EXPECT_EQ(TouchManager::instance->ghostParent->childCount(), 0);
  EXPECT_TRUE(rice.object().activeSelf());
  EXPECT_GT(Distance(rice.ghostTargetPrefab->position(), PlaceOf(0)), 100);
  Wait(0.4);
  EXPECT_LT(Distance(rice.ghostTargetPrefab->position(), PlaceOf(0)), 1);
}

TEST_F(GesturesTest, ToolsMoveOnlyInTheWarmUpAndNeverOpenTheBin) {
  EnterSolo();
  ReadTips();
  const Bin& bin = *FindComponent<Bin>();
  const auto opensBin = [&](int slot) {
    phone().finger.Press(PlaceOf(slot));
    phone().finger.MoveTo(bin.object().position(), 0.2f);
    FinishGesture();
    const bool opened = bin.binOpened;
    phone().finger.Lift();
    FinishGesture();
    return opened;
  };
  Put(0, ToolId::Board);
  Put(3, kRice);
  EXPECT_FALSE(opensBin(0));
  EXPECT_TRUE(opensBin(3));
  EXPECT_TRUE(Slot(3).isEmpty());

  Drag(0, 1);
  EXPECT_TRUE(Slot(1).currentTool);
  StartClock();
  Drag(1, 2);
  EXPECT_TRUE(Slot(1).currentTool);
}

TEST_F(GesturesTest, APressReleasedJustAsItBecomesAHoldLeavesNothingOpen) {
  PlaySolo();
  Put(0, kSalmonNigiri);
  for (int frames = 27; frames <= 33; ++frames) {
    Input::Push({PointerInput::Kind::Down, 0, PlaceOf(0)});
    for (int frame = 0; frame < frames; ++frame) simulation.Step();
    Input::Push({PointerInput::Kind::Up, 0, PlaceOf(0)});
    Wait(0.1);
    EXPECT_FALSE(LevelController::instance->RecipePopUp->activeSelf()) << frames;
  }
}

TEST_F(GesturesTest, FoodThatGoesWhileItIsDraggedIsNotDropped) {
  PlaySolo();
  Put(0, kRice);
  phone().finger.Press(PlaceOf(0));
  phone().finger.MoveTo(PlaceOf(1), 0.2f);
  FinishGesture();
  Slot(0).DestroyFood();
  Put(2, kSalmon);  // the same pooled object
  phone().finger.Lift();
  FinishGesture();
  EXPECT_EQ(FoodOn(1), kNothing);
  EXPECT_EQ(FoodOn(2), kSalmon);
}

TEST_F(GesturesTest, AWideTablePansByButtonDragAndTiltAndWarnsOfWhatIsOutOfView) {
  simulation.Start("ann").system.hasGyroscope = true;
  EnterSolo("SU0000", 8);
  StartClock();
  const AccelerometerUI& panning = *FindComponent<AccelerometerUI>();
  const auto inView = [](int slot) { return std::abs(PlaceOf(slot).x - 540) < 300; };
  EXPECT_FLOAT_EQ(panning.PanelRange, 484.4f);
  EXPECT_THAT(panning.GetSeenSlots(), testing::ElementsAre(3, 2, 7, 6));
  EXPECT_TRUE(inView(7) && !inView(0));

  Put(7, kRice);
  EXPECT_FALSE(panning.leftAlert->activeSelf());
  Put(0, kSalmon);
  EXPECT_TRUE(panning.leftAlert->activeInHierarchy());
  ASSERT_TRUE(Play("tap 'Slide Left' \n wait 1"));
  EXPECT_TRUE(inView(0) && inView(5));
  EXPECT_FALSE(panning.leftAlert->activeSelf());

  phone().finger.Press(PlaceOf(0));
  phone().finger.MoveTo({1040, PlaceOf(0).y}, 0.2f);
  Wait(1);
  phone().finger.MoveTo(PlaceOf(3), 0.2f);
  phone().finger.Lift();
  FinishGesture();
  EXPECT_EQ(FoodOn(3), kSalmon);

  phone().finger.Tap({20, PlaceOf(0).y});
  FinishGesture();
  EXPECT_EQ(panning.currentPos, AccelerometerUI::kLeft);
  // A tap on the other edge slides it back, though on a slow phone its lifting comes a long frame after its press.
  ASSERT_TRUE(Play("frames 300"));
  phone().finger.Hold({1060, PlaceOf(0).y}, 0.3f);
  FinishGesture();
  Wait(1);
  EXPECT_EQ(panning.currentPos, AccelerometerUI::kRight);
  ASSERT_TRUE(Play("frames 0 \n tap 'Slide Left' \n wait 1"));

  for (const bool tiltMode : {false, true}) {
    GlobalSave::data->tiltMode = tiltMode;
    Input::SetRotationRate({.y = -3});
    Wait(0.1);
    EXPECT_EQ(panning.currentPos, tiltMode ? AccelerometerUI::kRight : AccelerometerUI::kLeft);
  }
}

// On every screen the two columns in view are drawn whole, and of the others no more than a sliver peeks out, so no
// column and none of its prompts is cut through at the screen's edge. A tablet shows more counter beside the table.
struct WideTableCase {
  Vec2 screen;
  int slots;
};

class WideTableTest : public KitchenTest, public testing::WithParamInterface<WideTableCase> {};

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kLeeway = 1;
  return inner.min.x >= outer.min.x - kLeeway && inner.min.y >= outer.min.y - kLeeway &&
         inner.max.x <= outer.max.x + kLeeway && inner.max.y <= outer.max.y + kLeeway;
}

TEST_P(WideTableTest, ShowsTheColumnsInViewWholeAndOnlyAPeekOfTheOthers) {
  constexpr float kPeek = 56;  // of a column beside the view
  simulation.Start("ann", GetParam().screen);
  EnterSolo("SU0000", GetParam().slots);
  StartClock();
  AccelerometerUI& panning = *FindComponent<AccelerometerUI>();
  for (int slot = 0; slot < GetParam().slots; ++slot) Put(slot, ToolId::Crate);
  const Rect canvas = Screen::Canvas();

  for (const int side : {AccelerometerUI::kLeft, AccelerometerUI::kRight}) {
    SCOPED_TRACE(side == AccelerometerUI::kLeft ? "left in view" : "right in view");
    panning.ChangePos(side);
    Wait(2);
    const std::vector<VisibleObject> visible = ListVisible();
    const auto drawn = [&](const Object& object) {
      const auto found =
          std::ranges::find(visible, &object, [](const VisibleObject& each) { return each.object.get(); });
      return found == visible.end() ? Rect{} : found->rect;
    };

    Rect seen = drawn(*Slot(panning.GetSeenSlots()[0]).object().FindDescendant("Frame"));
    for (int slot = 0; slot < GetParam().slots; ++slot) {
      SCOPED_TRACE(Format("slot {}", slot));
      const Object& frame = *Slot(slot).object().FindDescendant("Frame");
      const Rect shown = drawn(frame);
      if (Contains(panning.GetSeenSlots(), slot)) {
        EXPECT_NEAR(shown.width(), frame.worldRect().width(), 1);
        EXPECT_TRUE(Inside(shown, canvas));
        seen = {{std::min(seen.min.x, shown.min.x), std::min(seen.min.y, shown.min.y)},
                {std::max(seen.max.x, shown.max.x), std::max(seen.max.y, shown.max.y)}};
      } else {
        EXPECT_LE(shown.width(), kPeek);
      }
    }
    EXPECT_GE(seen.width(), 0.65f * canvas.width());

    int texts = 0;
    for (const VisibleObject& each : visible) {
      const bool inSight = !each.ink.Intersection(each.clip).empty();
      if (each.text.empty() || !inSight || !each.object->IsWithin(LocalTable()->object())) continue;
      ++texts;
      EXPECT_TRUE(Inside(each.ink, each.clip)) << each.path << " \"" << each.text << "\" is cut off";
    }
    EXPECT_GE(texts, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WideTableTest,
                         testing::Values(WideTableCase{{1080, 1920}, 6}, WideTableCase{{1080, 2520}, 6},
                                         WideTableCase{{1440, 1920}, 6}, WideTableCase{{1440, 1920}, 8}));

}  // namespace

}  // namespace potluck
