/*
 * Checks buttons with gates, cool-downs and delays, layout that adapts to its width or the screen,
 * and scrolling lists that settle by themselves. The fixture offers one button and a counter that
 * tests wire to whichever hook interests them. Tests press or scroll, let time pass, then compare
 * the counter or the resulting positions and sizes.
 */
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/buttons/action_gate.h"
#include "foundation/buttons/auto_progression.h"
#include "foundation/buttons/button_cool_down.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/buttons/chop_chop_button.h"
#include "foundation/layout/grid_adapters.h"
#include "foundation/layout/screen_adapters.h"
#include "foundation/scrolling/normalise_scroll.h"
#include "foundation/scrolling/scroll_lock_custom.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "support/device_test.h"

namespace potluck {
namespace {

class WidgetTest : public DeviceTest {
 protected:
  Button& button = Spawn<Button>();
  int calls = 0;
  // Declared after the counter it raises; it can be wired to hooks of different components.
  Callback<> count = [this] { ++calls; };
};

TEST_F(WidgetTest, AChopChopButtonFiresFromItsLastTapOn) {
  Spawn<ChopChopButton>([&](auto& it) {
    it.button = button;
    it.TapHowManyTimes = 3;
    it.buttonFunction.Wire(count);
  });
  // The third tap fires and so does the fourth: the count of taps does not start again after
  // firing.
  for (const int expected : {0, 0, 1, 2}) {
    button.onClick();
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(WidgetTest, TheFirstGateOfAGroupBlocksTheOtherUntilReset) {
  auto& first = Spawn<ActionGate>();
  auto& second = Spawn<ActionGate>();
  // Each gate lists the other, so an attempt on one closes its partner.
  first.gates = {second};
  second.gates = {first};
  second.action.Wire(count);
  first.CallingActionAttempt();
  second.CallingActionAttempt();
  EXPECT_EQ(calls, 0);
  // The reset is called on the blocked gate itself, after which its action passes.
  second.ResetAllGateIsCalled();
  second.CallingActionAttempt();
  EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, LeavingARoomRestartsTheHostButtonsCoolDown) {
  button.object().AddComponent<ButtonCoolDown>().coolDownDuration = 1;
  button.object().AddComponent<HostButtonCoolDown>();
  // A frame passes before the click, so that both components have started and can react to it.
  Step();
  button.onClick();
  Wait(0.8);
  // The click at 0 would free the button at 1 second. Leaving at 0.8 moves that to 1.8, so it is
  // still blocked at 1.6 and free at 1.9.
  PhotonNetworkManager::OnLeftRoomEvent(GameMode::Party);
  Wait(0.8);
  EXPECT_FALSE(button.interactable);
  Wait(0.3);
  EXPECT_TRUE(button.interactable);
}

TEST_F(WidgetTest, AutoProgressionWaitsForItsButtonAndPressesTheNextOnce) {
  Button& next = Spawn<Button>();
  next.onClick.Wire(count);
  Spawn<AutoProgression>([&](auto& it) {
    it.listener.targetButton = button;
    it.object().template AddComponent<ButtonInvolk>().button = next;
  });
  // Two seconds go by without a press; had the delay started on its own, the next button would
  // already be pressed.
  Wait(2);
  button.onClick();
  // The second click must not start a second run: the counter is 0 at 1.4 seconds and only 1 at
  // 1.6.
  button.onClick();
  Wait(1.4);
  EXPECT_EQ(calls, 0);
  Wait(0.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, GridCellsFillTheGivenWidth) {
  auto& grid = Spawn<GridLayoutGroup>();
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.padding = {20, 0};
  grid.spacing = {25, 0};
  grid.object().AddComponent<GridLayoutDynamicCellSize>();
  Step();
  // Three cells and the two gaps between them take 3 * 300 + 2 * 25 = 950 of the width, before
  // padding. The height follows the width, so cells come out square.
  EXPECT_EQ(grid.cellSize, (Vec2{300, 300}));
}

TEST_F(WidgetTest, AScreenOfExactlyTwoToOneIsNotTall) {
  // 2160 / 1080 is exactly 2 and does not count as tall; 2340 / 1080 is about 2.17 and does.
  Screen::Resize({1080, 2160});
  EXPECT_FALSE(IsTallScreen());
  Screen::Resize({1080, 2340});
  EXPECT_TRUE(IsTallScreen());
}

TEST_F(WidgetTest, ACarouselSettlesOnTheNearestItemAndSurvivesBeingEmptied) {
  Object& window = NewObject("Window");
  window.SetSize({900, 300});
  auto& carousel = Spawn<ScrollLockCustom>(
      [&](ScrollLockCustom& it) {
        Object& content = it.object();
        content.AddComponent<ScrollView>().horizontal = true;
        content.AddComponent<HorizontalLayoutGroup>();
        content.AddComponent<ContentSizeFitter>().horizontal = true;
        // Four items of 300 make content wider than the window of 900, so there is something to
        // scroll.
        for (int i = 0; i < 4; ++i) content.AddChild("Item").SetSize({300, 300});
        it.panel = content;
        it.center = it.mask = window;
        it.scaleSmall = 0.5f;
        it.focusRange = 1.f / 300;
        it.OnFocusChanged.Wire(count);
      },
      &window);
  Wait(0.2);
  EXPECT_EQ(carousel.currentButtonIndex, 0);
  // Items are 300 wide, so a shift of 500 lies nearer to the third item (600) than to the second
  // (300). The carousel has to travel the rest by itself.
  carousel.transform().anchoredPosition.x -= 500;
  Wait(2);
  ASSERT_EQ(carousel.currentButtonIndex, 2);
  EXPECT_NEAR(carousel.bttn[2]->position().x, window.position().x, 0.01);
  EXPECT_NEAR(carousel.bttn[2]->transform.localScale.x, 1, 0.001);
  EXPECT_NEAR(carousel.bttn[0]->transform.localScale.x, 0.5, 0.001);
  // The count starts at spawning, so it includes the first focus as well as the move to index 2.
  EXPECT_EQ(calls, 2);

  carousel.DeleteAllItems();
  // Lets frames run with no items left, where looking for the nearest one finds nothing.
  Wait(0.1);
  EXPECT_TRUE(carousel.bttn.empty());
}

TEST_F(WidgetTest, AListShownAgainStartsAtItsEnd) {
  Object& window = NewObject("Window");
  window.SetSize({300, 300});
  auto& list = Spawn<NormaliseScroll>(
      [](NormaliseScroll& it) {
        it.type = NormaliseScroll::ScrollType::Vertical;
        // The list is four times as high as its window; without room to scroll, a normalised
        // position would mean nothing.
        it.object().SetSize({300, 1200});
        it.object().AddComponent<ScrollView>().vertical = true;
      },
      &window);
  ScrollView& view = *list.GetComponent<ScrollView>();
  Wait(0.3);
  EXPECT_NEAR(view.normalizedPosition().y, 1, 0.001);
  view.SetVerticalNormalizedPosition(0.4f);
  // Switching the object off and on must bring the list back to its end from the 0.4 set above.
  list.object().SetActive(false);
  list.object().SetActive(true);
  Wait(0.3);
  EXPECT_NEAR(view.normalizedPosition().y, 1, 0.001);

  list.revert = true;
  // Called directly, this takes effect at once, and revert selects the opposite end.
  list.NormaliseScrollRect();
  EXPECT_NEAR(view.normalizedPosition().y, 0, 0.001);
}

}  // namespace
}  // namespace potluck
