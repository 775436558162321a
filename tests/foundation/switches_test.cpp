// The small components that a page's builder may put on an object to wire events without code of its own. The
// menus use few of them, so each is tried here on a bare object.
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/aids/clear_all_child_raycast.h"
#include "foundation/aids/fills.h"
#include "foundation/aids/notification_spawn_manager.h"
#include "foundation/aids/pallette_helper.h"
#include "foundation/buttons/custom_button_transitions.h"
#include "foundation/panels/ui_controller.h"
#include "foundation/switches/event_switches.h"
#include "foundation/switches/ui_manager.h"
#include "kitchen/panning/accelerometer_ui.h"
#include "support/device_test.h"

namespace potluck {
namespace {

// Hooks append words to one string, so a single comparison covers both which hooks were raised and
// their order.
class SwitchesTest : public DeviceTest {
 protected:
  // Wires a hook to note its name.
  void Note(Hook& hook, const char* name) {
    // Only the pointer is kept, so the name must outlive the hook; the tests pass string literals.
    hook.Wire([this, name] { heard += name; });
  }

  std::string heard;
};

TEST_F(SwitchesTest, TheTwoWaySwitchesRaiseTheHookOfTheirState) {
  // The state and both hooks are set before the component wakes, because the toggler announces its
  // first state by itself: the leading "on " comes without a call.
  auto& toggler = Spawn<Toggler>([&](Toggler& made) {
    made.Toggle_Status = true;
    Note(made.ifToggle_On, "on ");
    Note(made.ifToggle_Off, "off ");
  });
  toggler.ToggleIt();
  toggler.ToggleIt();
  EXPECT_EQ(heard, "on off on ");
  EXPECT_TRUE(toggler.Toggle_Status);

  heard.clear();
  auto& trigger = Spawn<TriggerBoolEventSwitch>([&](TriggerBoolEventSwitch& made) {
    Note(made.OnBool_true, "true ");
    Note(made.OnBool_false, "false ");
  });
  // The trigger raises the hook of its present state and then flips it. From false, three calls
  // give false, true, false and leave the state true. Flipping first would have given "true "
  // first.
  for (int i = 0; i < 3; ++i) trigger.TriggerThis();
  EXPECT_EQ(heard, "false true false ");
  EXPECT_TRUE(trigger.TriggerBool);
}

TEST_F(SwitchesTest, StartingRaisesOnceAndSetsTheObjectsActivity) {
  Spawn<DoOnStart>([&](DoOnStart& made) { Note(made.ComponentToDo, "started "); });
  EXPECT_EQ(heard, "") << "not before the first frame";
  // Three frames, so that a component raising its hook on each of them would be noticed.
  Step(3);
  EXPECT_EQ(heard, "started ");

  auto& shown = Spawn<ToggleMe>([](ToggleMe& made) { made.IsActive = true; });
  // Left at its default, IsActive is off, so this object switches itself off on the first frame.
  auto& hidden = Spawn<ToggleMe>();
  Step();
  EXPECT_TRUE(shown.object().activeSelf());
  EXPECT_FALSE(hidden.object().activeSelf());
  // Toggle turns the object's activity around but leaves IsActive as it was set: the field gives
  // the starting state, not the current one.
  shown.Toggle();
  EXPECT_FALSE(shown.object().activeSelf());
  EXPECT_TRUE(shown.IsActive);
}

TEST_F(SwitchesTest, ACallWithinTheCoolDownIsDropped) {
  auto& once = Spawn<CalledOnceWithCoolDown>([&](CalledOnceWithCoolDown& made) { Note(made.onInvoke, "x"); });
  once.InvokeThis();
  Wait(0.9);
  // A call at 0.9 seconds is lost, not kept for later: the text holds one mark more after the call
  // at 1.1, not two.
  once.InvokeThis();
  EXPECT_EQ(heard, "x");
  Wait(0.2);
  once.InvokeThis();
  EXPECT_EQ(heard, "xx");
}

TEST_F(SwitchesTest, AButtonsStateIsAnnouncedAtWakingAndAtEachChange) {
  Button* button = nullptr;
  // Building through the callback lets the hooks be wired and the button disabled before the
  // object wakes. Otherwise the first announcement could not be heard or would tell of an enabled
  // button.
  BuildObject("Transitions", nullptr, [&](Object& object) {
    auto& transitions = object.AddComponent<CustomButtonTransitions>();
    Note(transitions.onInteractable, "on ");
    Note(transitions.onDisabled, "off ");
    button = &NewObject("Button", &object).AddComponent<Button>();  // found below it, as none is named
    button->interactable = false;
  });
  EXPECT_EQ(heard, "off ");
  Step();
  button->interactable = true;
  // The second frame has no change in it and must add no second "on ".
  Step(2);
  button->interactable = false;
  Step();
  EXPECT_EQ(heard, "off on off ");
}

TEST_F(SwitchesTest, APaletteColourGoesToTheImageAndTheTextAndReadsAsHex) {
  auto& helper = Spawn<PalletteHelper>([](PalletteHelper& made) {
    made.object().AddComponent<Image>();
    made.object().AddComponent<Text>();
  });
  // The untouched colour is opaque black. This form is in capitals without a leading "#", unlike
  // ToHex below.
  EXPECT_EQ(helper.ColorHexCode(), "000000FF");
  helper.color = {1, 0, 0, 1};
  EXPECT_EQ(helper.ColorHexCode(), "FF0000FF");
  helper.SetColorOnComponent();
  // Image and Text are both graphics on the same object, so this loop covers the two of them.
  for (Graphic* graphic : helper.object().GetComponents<Graphic>()) EXPECT_EQ(graphic->color.ToHex(), "#ff0000ff");
}

TEST_F(SwitchesTest, FillsAreCopiedFromTheParentAndRaisedAStepAtATime) {
  Image& parent = NewObject("Parent").AddComponent<Image>();
  parent.fillAmount = 0.25f;
  Image& child = NewObject("Child", &parent.object()).AddComponent<Image>();
  child.object().AddComponent<CopyFillOffset>();
  // The copy is made as frames pass, so the child is compared only after a step, here and at the
  // end.
  Step();
  EXPECT_FLOAT_EQ(child.fillAmount, 0.25f);

  auto& controller = Spawn<Controller>();
  // Ten raises from 0.25 must end at exactly 1: the fill stops when full, however many clicks
  // follow.
  for (int click = 0; click < 10; ++click) controller.IncreaseFill(&parent.object());
  EXPECT_FLOAT_EQ(parent.fillAmount, 1);
  // A missing object must be tolerated, and must leave the parent's fill as it is.
  controller.IncreaseFill(nullptr);
  Step();
  EXPECT_FLOAT_EQ(child.fillAmount, 1);
}

TEST_F(SwitchesTest, TouchesPassThroughWhatIsUnderTheObjectButNotTheObjectItself) {
  Object& made = BuildObject("Panel", nullptr, [](Object& object) {
    object.AddComponent<Image>().raycastTarget = true;
    object.AddComponent<ClearAllChildRaycast>();
  });
  // These children join after the panel was built but before its first frame, and still lose their
  // touches. The clearing must therefore happen no earlier than that frame, or they would be
  // missed.
  Image& shown = NewObject("Shown", &made).AddComponent<Image>();
  Text& label = NewObject("Label", &made).AddComponent<Text>();
  Animator& animator = NewObject("Moving", &made).AddComponent<Animator>();
  shown.raycastTarget = label.raycastTarget = true;
  Step();
  EXPECT_TRUE(made.GetComponent<Image>()->raycastTarget);
  EXPECT_FALSE(shown.raycastTarget);
  EXPECT_FALSE(label.raycastTarget);

  // Called by hand, as this part is separate from clearing the touches; it reaches the animators
  // below the object.
  made.GetComponent<ClearAllChildRaycast>()->AllAnimatorUnscaledTime();
  EXPECT_TRUE(animator.unscaledTime);
}

TEST_F(SwitchesTest, TheHomeScreenHidesBehindAFullScreenPanelAndComesBackAsTheCanvasAllows) {
  // Makes a panel that stays hidden until a test shows it. One that showed itself on waking would
  // hide the home screen before the first check.
  const auto panel = [&](const char* name) {
    auto& made = Spawn<UIController>([](UIController& it) { it.showOnAwake = false; });
    made.object().name = name;
    return &made;
  };
  UIController* overlay = panel("Overlay");
  UIController* shop = panel("Shop");
  UIController* news = panel("News");
  CanvasGroup& home = NewObject("Home").AddComponent<CanvasGroup>();
  const auto canvas = [&](UIController* shown, CanvasController::TransitionState state) {
    auto& made = Spawn<CanvasController>([&](CanvasController& it) {
      it.uiController = shown;
      it.State = state;
    });
    return Ref<CanvasController>(&made);
  };
  Spawn<UIManager>([&](UIManager& it) {
    it.homeCanvas = &home;
    it.overlay = overlay;
    // The empty entry stands for an unfilled slot in the builder's list, which the manager has to
    // pass over.
    it.canvasControllers = {canvas(shop, CanvasController::TransitionState::Toggle),
                            canvas(news, CanvasController::TransitionState::OpenOnly), nullptr};
  });
  Step();

  // Showing one panel has two effects after a frame: the home screen turns transparent and the
  // overlay opens. A Toggle canvas undoes both when its panel hides.
  shop->Show();
  Step();
  EXPECT_EQ(home.alpha, 0);
  EXPECT_TRUE(overlay->isShow());
  shop->Hide();
  Step();
  EXPECT_EQ(home.alpha, 1);
  EXPECT_FALSE(overlay->isShow());

  news->Show();
  Step();
  news->Hide();
  Step();
  EXPECT_EQ(home.alpha, 0) << "a panel that only opens leaves the home hidden";
}

TEST_F(SwitchesTest, TheNoticesOfTheUnseenSideOfTheTableAreShown) {
  // Both notices of a section are separate objects, so the checks below can tell whether they are
  // switched together.
  const auto section = [&](const char* name) {
    auto& made = Spawn<NotificationSection>([&](NotificationSection& it) {
      it.UpperNotification = &NewObject(name);
      it.LowerNotification = &NewObject(name);
    });
    return &made;
  };
  NotificationSection* left = section("Left");
  NotificationSection* right = section("Right");
  Object& view = NewObject("View");
  // An inactive object does not run its components' frames, so currentPos keeps the value the test
  // gives it.
  view.SetActive(false);  // only its side is read
  AccelerometerUI& panning = view.AddComponent<AccelerometerUI>();
  Spawn<NotificationSpawnManager>([&](NotificationSpawnManager& it) {
    it.LeftNotification = left;
    it.RightNotification = right;
    it.accelerometerUI = &panning;
  });
  // Nothing has set a position yet, and the right section's notices are on. Moving to -1 swaps the
  // two sections within one frame.
  Step();
  EXPECT_TRUE(right->UpperNotification->activeSelf() && right->LowerNotification->activeSelf());
  EXPECT_FALSE(left->UpperNotification->activeSelf() || left->LowerNotification->activeSelf());
  panning.currentPos = -1;
  Step();
  EXPECT_TRUE(left->UpperNotification->activeSelf() && left->LowerNotification->activeSelf());
  EXPECT_FALSE(right->UpperNotification->activeSelf() || right->LowerNotification->activeSelf());
}

}  // namespace
}  // namespace potluck
