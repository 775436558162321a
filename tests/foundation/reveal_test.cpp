/*
 * Checks components that switch a row of child objects on or off: in order, at random, or all at
 * once. The fixture spawns the component with its children already in place and remembers the
 * owning object. Tests then read the row as a string with one character for a child, after a count
 * of frames or a wait. The spiral test stands apart, comparing the positions of spawned tiles with
 * a fixed list.
 */
#include "engine/core/time.h"
#include "foundation/panels/ui_controller.h"
#include "foundation/reveal/random_reveal.h"
#include "foundation/reveal/turn_on_spiral.h"
#include "foundation/reveal/ui_turn_off_on_active.h"
#include "foundation/reveal/ui_turn_on_delay_order.h"
#include "support/device_test.h"

namespace potluck {
namespace {

class RevealTest : public DeviceTest {
 protected:
  // The children are added before prepare runs, so prepare can reach them, as the test that gives
  // the pieces a UIController does. The row is remembered for Lit, which therefore reads the
  // sequence spawned last.
  template <class T>
  T& WithChildren(int count, const std::function<void(T&)>& prepare) {
    T& sequence = Spawn<T>([&](T& component) {
      for (int i = 0; i < count; ++i) component.object().AddChild("Piece");
      prepare(component);
    });
    row = &sequence.object();
    return sequence;
  }

  // Needs a row from WithChildren first, as the pointer starts out null. The characters follow
  // child order.
  std::string Lit() const {
    std::string lit;
    for (const Object* child : row->children()) lit += child->activeSelf() ? '#' : '.';
    return lit;
  }

  Object* row = nullptr;
};

TEST_F(RevealTest, PiecesComeInOrderAndGoInReverse) {
  auto& order =
      WithChildren<UI_TurnOnDelayOrder>(3, [](auto& it) { it.CollectChildrenOnAwake = it.DoOnEnable = true; });
  // The row is read before the step here, but after it in the loop below. The first "###" there
  // means that hiding leaves the row whole for at least three frames.
  for (const char* expected : {"...", "#..", "##.", "###"}) {
    EXPECT_EQ(Lit(), expected);
    Step(3);
  }
  order.HideUpEverythingWithDelay();
  for (const char* expected : {"###", "##.", "#..", "..."}) {
    Step(3);
    EXPECT_EQ(Lit(), expected);
  }
}

TEST_F(RevealTest, SteppingPastTheEndHidesAllOrLoops) {
  // With two pieces the third call runs past the end: it clears the row without looping and
  // returns to the first piece with it.
  for (const bool loops : {false, true}) {
    auto& order = WithChildren<UI_TurnOnDelayOrder>(2, [](auto& it) { it.CollectChildrenOnAwake = true; });
    order.loopNext = loops;
    for (const char* expected : {"#.", ".#", loops ? "#." : ".."}) {
      order.ShowNext();
      EXPECT_EQ(Lit(), expected);
    }
  }
}

TEST_F(RevealTest, TheTutorialHidesAtLeastOneMarker) {
  auto& markers = WithChildren<UI_TurnOnDelayOrder_Tutorial>(4, [](auto& it) { it.CollectChildrenOnAwake = true; });
  // Three of the four markers are dark at the end. If a count of 0 hid none and a count of 2 hid
  // two, two markers would still be lit.
  markers.HideSomeWithDelay(0);
  markers.HideSomeWithDelay(2);
  Wait(1);
  EXPECT_EQ(Lit(), "...#");
}

TEST_F(RevealTest, ARandomSequenceLightsOneMoreAtEachStep) {
  auto& random = WithChildren<UI_TurnOnRandomOrder>(4, [](auto& it) {
    it.AnimationTime = 1;
    it.DoOnEnable = true;
  });
  Wait(0.3);
  // One second over four pieces is 0.25 for a step. The loop reads at 0.3, 0.55, 0.8, 1.05 and 1.3
  // seconds, between the changes, and expects 0 to 4 lit. Only the count is compared, as the order
  // is random.
  for (int lit = 0; lit <= 4; ++lit, Wait(0.25)) EXPECT_EQ(std::ranges::count(Lit(), '#'), lit);
  // Pieces leave the list as they are used, so a finished run leaves it empty.
  EXPECT_TRUE(random.Children.empty());
}

TEST_F(RevealTest, ARandomSequenceCanSwitchOffInsteadAndCollectsAgainWhenUsedUp) {
  auto& random = WithChildren<UI_TurnOnRandomOrder>(4, [](auto& it) {
    it.AnimationTime = 1;
    it.turnOffInstead = true;
  });
  // DoOnEnable is not set here, so this call starts the sequence, and the row is still whole right
  // after it.
  random.TurnOnPixel();
  EXPECT_EQ(Lit(), "####");
  Wait(0.3);
  for (int lit = 4; lit >= 0; --lit, Wait(0.25)) EXPECT_EQ(std::ranges::count(Lit(), '#'), lit);

  random.ShowUpEverythingWithDelay();  // the list is used up, so it takes the children again
  // Showing first darkens the whole row within the call, then lights the pieces over time.
  EXPECT_EQ(Lit(), "....");
  Wait(1.6);
  EXPECT_EQ(Lit(), "####");
  random.HideEverythingWithDelay();
  Wait(1.6);
  EXPECT_EQ(Lit(), "....");
}

TEST_F(RevealTest, ChildrenComeInRealTimeAndTheirPanelsAllGoWithinASecondAndAHalf) {
  Time::SetScale(0);  // a paused match still shows its pages
  auto& children = WithChildren<UI_RandomTurnOnChildren>(3, [](auto& it) {
    // Three seconds over three pieces is one second for a step. One piece is lit at 2.1 seconds
    // and all three by 4.1, so the first comes only after more than a tenth of a second.
    it.AnimationTime = 3;
    // The panels have no animator, so their hiding ends inside the call and adds no time to the
    // wait below.
    for (Object* piece : it.object().children()) piece->template AddComponent<UIController>();
  });
  EXPECT_EQ(Lit(), "...");
  Wait(2.1);
  EXPECT_EQ(std::ranges::count(Lit(), '#'), 1);
  Wait(2);
  EXPECT_EQ(Lit(), "###");

  children.TurnOffPixel();  // each step takes a second; the last ones are hidden sooner
  Wait(1.6);
  EXPECT_EQ(Lit(), "...");
  Time::SetScale(1);
}

TEST_F(RevealTest, ASetGoesOnOrOffAllAtOnceWhenEnabledOrDisabled) {
  auto& set = WithChildren<UI_TurnOffOnActive>(3, [](auto& it) { it.CollectChildren = true; });
  EXPECT_EQ(Lit(), "...");
  set.ShowEverything();
  EXPECT_EQ(Lit(), "###");

  // From here the action belongs to disabling, and ShowInstead chooses whether it lights or
  // darkens the row.
  set.DoOnDisableInstead = true;
  set.ShowInstead = false;
  set.SetEnabled(false);
  Step();
  EXPECT_EQ(Lit(), "...");
  set.ShowInstead = true;
  set.DoItOnNextFrame = true;
  // Enabling must leave the row dark, since the action is still tied to disabling. The disabling
  // that follows is the one that lights it, a frame later.
  set.SetEnabled(true);
  set.SetEnabled(false);
  EXPECT_EQ(Lit(), "...") << "not before the frame ends";
  Step();
  EXPECT_EQ(Lit(), "###");
  set.HideEverything();
  Step();
  EXPECT_EQ(Lit(), "...");
}

TEST_F(RevealTest, CollectingAChildTakesEveryOneUnfiltered) {
  auto& order = WithChildren<UI_TurnOnDelayOrder>(3, [](auto& it) { it.CollectOnlyActiveChild = true; });
  row->children()[1]->SetActive(false);
  order.CollectChild();
  // The inactive middle child is taken as well: CollectChild gives three, not two, although
  // CollectOnlyActiveChild is set.
  EXPECT_EQ(order.gameObjects.size(), 3u);
}

TEST_F(RevealTest, TheSpiralGrowsEverySecondTurn) {
  // Legs run up 1, right 1, down 2, left 2, up 3 in steps of 10, so the length grows after two
  // turns. The eleventh place, (0, 20), is the first step of the next leg to the right.
  const std::vector<Vec2> expected = {{0, 0},     {0, 10},  {10, 10},  {10, 0},   {10, -10}, {0, -10},
                                      {-10, -10}, {-10, 0}, {-10, 10}, {-10, 20}, {0, 20}};
  const auto& spiral = Spawn<TurnOnSpiral>([&](auto& it) {
    it.SpawnPrefab = DefineTemplate("Tile", [](Object&) {});
    it.SpawnParent = it.object();
    // The count comes from the table, so adding a place above asks for one more tile.
    it.SpawnNumber = Count(expected);
  });
  std::vector<Vec2> places;
  for (const Object* piece : spiral.SpawnObjectList) places.push_back(piece->localPosition());
  EXPECT_EQ(places, expected);
}

}  // namespace
}  // namespace potluck
