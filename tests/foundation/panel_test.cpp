/*
 * Drives panels through showing and hiding and checks which hooks fire, in what order, and whether
 * the object ends active, inactive or destroyed. The fixture builds an inactive panel whose four
 * hooks append marks to one shared string. A test then makes its calls, lets frames or seconds
 * pass, and compares the string with the expected marks. The last two tests use the same panels
 * inside a group that watches its members and as a pooled effect that returns itself.
 */
#include "engine/anim/animator.h"
#include "foundation/common/pool_manager.h"
#include "foundation/panels/panel_motion.h"
#include "foundation/panels/ui_controller_hide_all.h"
#include "foundation/panels/ui_controller_pool_helper.h"
#include "support/device_test.h"

namespace potluck {
namespace {

class PanelTest : public DeviceTest {
 protected:
  // Hidden, with its hooks traced: "<" and ">" for the start and the end of showing, "[" and "]" of hiding.
  UIController& NewPanel(std::optional<PanelMotion> motion) {
    Object& object = NewObject();
    object.SetActive(false);
    UIController& panel = motion ? AddPanel(object, *motion) : object.AddComponent<UIController>();
    panel.onStartShow.Add([this] { trace += '<'; });
    panel.onShow.Add([this] { trace += '>'; });
    panel.onStartHide.Add([this] { trace += '['; });
    panel.onHide.Add([this] { trace += ']'; });
    return panel;
  }

  // Reading also empties the string, so an expectation covers only the marks added since the
  // previous one.
  std::string Trace() { return std::exchange(trace, ""); }

  std::string trace;
};

TEST_F(PanelTest, EveryMotionEndsOnceAndAtRest) {
  using enum PanelMotion;
  // With the scale at zero, a motion that ran on scaled time would not end within the waits below.
  Time::SetScale(0);
  for (const auto motion : {Pop, Fade, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom, Instant}) {
    UIController& panel = NewPanel(motion);
    panel.showOnAwake = false;
    panel.hideOnAwake = true;  // must not undo the Show
    panel.Show();
    Wait(0.4);
    EXPECT_TRUE(panel.isShow());
    EXPECT_EQ(panel.transform().pose, Pose());
    panel.Hide();
    // The closing mark must be absent here even for Instant: with an animator, hiding ends on a
    // later frame and not inside Hide.
    EXPECT_EQ(Trace(), "<>[");
    Wait(0.4);
    EXPECT_EQ(Trace(), "]");
    EXPECT_FALSE(panel.object().activeSelf());
  }
}

TEST_F(PanelTest, RepeatedCallsEndAgainWithoutReplaying) {
  UIController& panel = NewPanel(PanelMotion::Pop);
  panel.object().SetActive(true);
  Step(2);
  panel.ShowThen([this] { trace += '!'; });
  // Activating the object has already begun one showing, and ShowThen begins another before the
  // first could end, so two starts stand without an end.
  EXPECT_EQ(Trace(), "<<");
  Wait(1);
  panel.Show();
  // The two starts share one end, followed by the callback. Show on a panel already at rest then
  // raises both hooks within the call, and nothing is left playing.
  EXPECT_EQ(Trace(), ">!<>");
  EXPECT_FALSE(panel.isPlaying());
  panel.Hide();
  Wait(1);
  panel.Hide();
  EXPECT_EQ(Trace(), "[][]");
}

TEST_F(PanelTest, WithoutAnAnimatorBothEndInsideTheCall) {
  UIController& panel = NewPanel(std::nullopt);
  panel.onHideAction = UIController::OnHideAction::Destory;
  // The callback runs inside ShowThen and hides the panel there, so all four marks and the
  // destruction are in place with no frame stepped.
  panel.ShowThen([&] { panel.Hide(); });
  EXPECT_EQ(Trace(), "<>[]");
  EXPECT_TRUE(panel.object().isDestroyed());
}

TEST_F(PanelTest, TheLastCallHoldsHoweverSoonItFollows) {
  // Sweeping the gap from 0 to 19 frames lets the opposite call land at many points of the running
  // motion, including the very frame that began it.
  for (int frames = 0; frames < 20; ++frames) {
    UIController& panel = NewPanel(PanelMotion::Pop);
    panel.Show();
    Wait(0.5);
    panel.Hide();
    Step(frames);
    panel.Show();
    Wait(0.5);
    EXPECT_TRUE(panel.isShow()) << frames;
    panel.Hide();
    Step();
    panel.Show();
    Step(frames);
    panel.Hide();
    Wait(0.5);
    EXPECT_FALSE(panel.object().activeSelf()) << frames;
  }
}

TEST_F(PanelTest, AGroupReportsEachMemberAndThenAll) {
  auto& group = Spawn<UI_Controller_Hide_All>([](auto& it) {
    for (int i = 0; i < 3; ++i) AddPanel(it.object().AddChild("Member"), PanelMotion::Fade);
  });
  group.OnAnyChildDoneHide.Add([this] { trace += "any "; });
  group.onAllChildDoneHide.Add([this] { trace += "all "; });
  group.onAllChildDoneShow.Add([this] { trace += "shown "; });
  Wait(0.5);
  group.CallAllChildHide();
  Wait(0.5);
  // With three members, "all " comes ahead of the third "any ": the group reports completion
  // before it passes on the last member's own hiding.
  EXPECT_EQ(trace, "shown any any all any ");
}

TEST_F(PanelTest, APooledEffectPlaysAgainEachTime) {
  Spawn<PoolManager>();
  // The end of showing is wired to Despawn, so the effect leaves the table by itself: still there
  // after 0.1 seconds, gone by 0.5. The second round shows that a returned effect starts over.
  const Template puff = DefineTemplate("Puff", [](Object& root) {
    AddPanel(root, PanelMotion::Pop)
        .onShow.Wire(root.AddComponent<UIController_PoolHelper>(), &UIController_PoolHelper::Despawn);
  });
  Object& table = NewObject();
  for (int round = 0; round < 2; ++round) {
    PoolManager::Spawn(puff, &table);
    Wait(0.1);
    EXPECT_EQ(table.childCount(), 1);
    Wait(0.4);
    EXPECT_EQ(table.childCount(), 0);
  }
}

}  // namespace
}  // namespace potluck
