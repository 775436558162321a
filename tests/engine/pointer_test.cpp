/*
 * Drives buttons, scrolling lists, pages, text fields, a dropdown and an alert with simulated
 * touches, keys and typed text, and checks who hears what and in which order. Most tests use the
 * fixture's Tap and Drag, which run a frame after each event. Those about slow frames push events
 * into Input themselves, so that several wait for the same frame. Handlers write into local lists
 * and counters, which the expectations then read as the record of what happened.
 */
#include "engine/ui/log_console.h"
#include "engine/ui_fixture.h"

namespace potluck {
namespace {

using PointerTest = UiTest;
using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};

struct Witness : Component, PointerDownHandler, PointerUpHandler, PointerEnterHandler, PointerExitHandler {
  void OnPointerDown(const PointerEvent& event) override {
    // Keeps the address, not a copy: the drag test reads the position through it after the release
    // and expects the finger's last place, so one event object must serve the whole gesture.
    kept = &event;
    Note("down");
  }
  void OnPointerUp(const PointerEvent& event) override { Note("up over " + event.target->name); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void Note(const std::string& what) { heard->push_back(object().name + " " + what); }

  std::vector<std::string>* heard = nullptr;
  const PointerEvent* kept = nullptr;
};

TEST_F(PointerTest, ADragFromOneObjectToAnother) {
  std::vector<std::string> heard;
  auto& crate = page.Child("Crate").Region({0, 0}, {0.5f, 1}).Add<Witness>();
  crate.heard = page.Child("Pot").Region({0.5f, 0}, {1, 1}).Add<Witness>().heard = &heard;
  page.Box("Ghost", kWhite);
  Drag({100, 100}, {900, 100});
  // The release goes to the object that was pressed and names the one under the finger as its
  // target, so the Pot hears no "up". The Pot's exit comes last because lifting the finger also
  // ends the hovering.
  EXPECT_THAT(heard,
              ElementsAre("Crate enter", "Crate down", "Crate exit", "Pot enter", "Crate up over Pot", "Pot exit"));
  EXPECT_EQ(crate.kept->position, (Vec2{900, 100}));
}

TEST_F(PointerTest, WhatKeepsAButtonFromClicking) {
  int clicks = 0, sounds = 0;
  Control::OnAnyClick.Add([&] { ++sounds; });
  auto& group = page.Add<CanvasGroup>();
  const Node button = page.Child("Button").Size(200).OnClick([&] { ++clicks; });
  const auto clicksOnTap = [&] {
    Tap(kMiddle);
    // Reading the count also resets it, so each expectation sees what happened since the last one.
    return std::exchange(clicks, 0);
  };
  EXPECT_EQ(clicksOnTap(), 1);
  for (bool* flag : {&group.interactable, &group.blocksRaycasts, &button.Get<Button>().interactable}) {
    *flag = false;
    EXPECT_EQ(clicksOnTap(), 0);
    *flag = true;
  }
  // The result is not read here, but a click from this drag would stay in the counter and spoil
  // the next expectation of 0.
  Drag(kMiddle, {0, 0});
  page.Child("Cover").BlocksPointer();
  EXPECT_EQ(clicksOnTap(), 0);
  // The cover came later and lies over the button; a higher layer lifts the button above it again.
  button.Layer(1);
  EXPECT_EQ(clicksOnTap(), 1);
  EXPECT_EQ(sounds, 2);

  // The pressed button goes away before the finger lifts, so the release has to cope with a target
  // that no longer exists.
  Send(Down, kMiddle);
  button->Destroy();
  Step();
  Send(Up, kMiddle);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AListCoastsStopsAtItsEndAndClipsItsButtons) {
  int clicks = 0;
  const Node list = page.ScrollColumn("List");
  auto& view = list.Parent().Height(600).Get<ScrollView>();
  for (int i = 0; i < 10; ++i) list.Child("Row").Height(200).OnClick([&] { ++clicks; });
  Step();
  EXPECT_EQ(view.normalizedPosition().y, 1);
  // The view is 600 tall around the middle, from 660 to 1260, so a row at y 500 is clipped and
  // must not be found.
  EXPECT_EQ(ObjectAt({540, 500}), nullptr);

  Drag({540, 700}, {540, 1200});
  const float letGo = view.normalizedPosition().y;
  Wait(3);
  EXPECT_GT(letGo, 0.5f);
  // 660 is the view's bottom edge: the coasting list stops with its last row resting there and
  // goes no further.
  EXPECT_FLOAT_EQ(list->worldRect().min.y, 660);
  EXPECT_EQ(clicks, 0);

  view.ScrollTo(*list->GetChild(4));
  EXPECT_EQ(ObjectAt(kMiddle), list->GetChild(4));
}

// A swipe up a long list at a finger's pace, a move every 60th of a second with its own time, seen by frames of
// some length; a slow phone's frame may bring it all at once. The fling is the finger's, however the frames fell.
TEST_F(PointerTest, AFlungListFliesAsFarHoweverTheFramesFall) {
  const Node list = page.ScrollColumn("List");
  list.Parent().Height(600);
  for (int i = 0; i < 40; ++i) list.Child("Row").Height(200);
  Step();
  // Returns how far the list travels for one swipe. The finger rises from 700 to 1200 over ticks 0
  // to 9 and lifts at tick 10 plus the rest, during which no event is sent.
  const auto swipe = [&](double frameSeconds, int restTicks) {
    list->transform.anchoredPosition.y = 0;
    Step();
    const float start = list->position().y;
    const int lifting = 10 + restTicks;
    // Time gathered since the last frame. Events are stamped with the clock plus this amount, so a
    // late frame still sees when each one really came.
    double unframed = 0;
    for (int tick = 0; tick <= lifting; ++tick) {
      unframed += kFrame;
      const float y = 700 + 500 * static_cast<float>(std::min(tick, 9)) / 9;
      const PointerInput::Kind kind = tick == 0 ? Down : tick == lifting ? Up : Move;
      if (tick < 10 || tick == lifting) Input::Push({kind, 0, {540, y}, device.clock().realNow + unframed});
      // The small margin absorbs the rounding of many added ticks, which could otherwise put a
      // frame one tick late.
      if (unframed + 1e-9 >= frameSeconds) device.Step(std::exchange(unframed, 0));
    }
    // Delivers what no full frame has taken yet. With frames of 0.25 s the 11 ticks last only
    // about 0.18 s, so the whole swipe arrives here at once.
    if (unframed > 0) device.Step(frameSeconds);
    Wait(4);
    return list->position().y - start;
  };
  // The reference for the other shapes: a frame for each tick and no rest before the lifting.
  const float steady = swipe(kFrame, 0);
  EXPECT_GT(steady, 1200) << "the finger's 500 units and a fling beyond";
  struct Shape {
    std::string_view name;
    double frameSeconds;
    int restTicks;  // of a 60th of a second, between the last move and the lifting
    bool flies;
  };
  for (const Shape& shape : {
           Shape{"all in one frame of 250 ms", 0.25, 0, true},
           Shape{"spread over frames of 100 ms", 0.1, 0, true},
           Shape{"over frames of 50 ms", 0.05, 0, true},
           Shape{"frames of 16 ms, with a pause before the lifting", kFrame, 12, false},
           Shape{"all in one frame of 500 ms, with a pause before the lifting", 0.5, 12, false},
       }) {
    SCOPED_TRACE(shape.name);
    const float travelled = swipe(shape.frameSeconds, shape.restTicks);
    if (shape.flies) {
      EXPECT_NEAR(travelled, steady, 0.05f * steady);
    } else {
      EXPECT_NEAR(travelled, 500, 20) << "the finger stood still before it lifted";
    }
  }
}

TEST_F(PointerTest, PagesTurnBySwipesOverAListAndByButtons) {
  std::vector<int> seen;
  const Node pages = page.Pages("Pages");
  for (int i = 0; i < 3; ++i) pages.ScrollColumn("List");
  auto& scroller = pages.Parent().Get<SnapScroller>();
  scroller.onPageChanged.Add([&](int index) { seen.push_back(index); });
  auto& next = page.Child("Next").Size(100).At(kTop).Add<Button>();
  scroller.nextButtons = {next};
  scroller.MapButtons();
  // Mapping twice must not wire the button twice, or one tap would turn two pages.
  scroller.MapButtons();
  Step();

  Tap(next.object());
  Wait(1);
  Drag(kMiddle, {540, 300});
  Drag(kMiddle, {300, 960});
  scroller.ChangePage(3);
  Wait(1);
  // Page 0 is reported at the start, 1 comes from the button and 2 from the sideways swipe. The
  // upward drag belongs to the list, and ChangePage(3) is past the last page, so neither adds an
  // entry.
  EXPECT_THAT(seen, ElementsAre(0, 1, 2));
  EXPECT_EQ(pages->GetChild(2)->worldRect(), Screen::Canvas());
  EXPECT_FALSE(next.interactable);
}

TEST_F(PointerTest, AFieldTakesOnlyItsOwnKindOfText) {
  auto& field = page.Child("Code").Size(400).Add<InputField>();
  field.contentType = InputField::ContentType::Digits;
  field.characterLimit = 4;
  Tap(kMiddle);
  // Letters are dropped before the limit counts: the digits 123456 are cut to 1234. Cutting to
  // four characters first would leave only 12.
  Input::PushText("1ñ2x3456");
  Step();
  EXPECT_EQ(field.text, "1234");

  // Back ends the edit but keeps the text as it is, and the field uses the key up, so the rest of
  // the program does not see it as pressed.
  for (Key key : {Key::Backspace, Key::Backspace, Key::Back}) Input::PushKey(key);
  Step();
  EXPECT_EQ(field.text, "12");
  EXPECT_TRUE(field.wasCanceled());
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(Input::WasPressed(Key::Back));
}

// A slow frame may bring keys, text and a tap all at once: each is handled in the order it came. What was typed before
// a tap is in the field when the tap's button reads it, an erasure takes back what was typed before it, the enter key
// submits before a press elsewhere ends the edit, and a back key before a tap is heard before the tap's click.
TEST_F(PointerTest, KeysTextAndTapsInOneFrameAreTakenInTheOrderTheyCame) {
  auto& field = page.Child("Code").Region({0, 0.5f}, {1, 1}).Add<InputField>();
  std::vector<std::string> heard;
  field.onSubmit.Add([&](const std::string& text) { heard.push_back("submit " + text); });
  field.onEndEdit.Add([&](const std::string& text) { heard.push_back("end " + text); });
  const Node join = page.Child("Join").Region({0, 0}, {1, 0.5f});
  join.OnClick([&] { heard.push_back("join " + field.text); });
  const Vec2 onField{540, 1500}, onJoin{540, 400};
  const auto tap = [&](Vec2 at) {
    Input::Push({Down, 0, at});
    Input::Push({Up, 0, at});
  };
  const auto frames = [&] {
    Step(4);
    return std::exchange(heard, {});
  };

  // "ab" loses its b and gains a c before the button reads the field. The button's click is heard
  // before the field's own end of edit.
  tap(onField);
  Input::PushText("ab");
  Input::PushKey(Key::Backspace);
  Input::PushText("c");
  tap(onJoin);
  EXPECT_THAT(frames(), ElementsAre("join ac", "end ac"));

  // The field still holds "ac", so typing adds to it. Enter has already ended the edit, so the
  // press on Join brings no second "end".
  tap(onField);
  Input::PushText("d");
  Input::PushKey(Key::Enter);
  tap(onJoin);
  EXPECT_THAT(frames(), ElementsAre("end acd", "submit acd", "join acd"));

  Input::PushKey(Key::Back);
  tap(onJoin);
  // Steps one frame at a time because WasPressed is asked frame by frame; a key that stayed
  // pressed for two frames would be noted twice.
  for (int i = 0; i < 3; ++i) {
    Step();
    if (Input::WasPressed(Key::Back)) heard.push_back("back");
  }
  EXPECT_THAT(heard, ElementsAre("back", "join acd"));
}

// Known between frames, while the touch that ends on the field is still being handled.
TEST_F(PointerTest, TheKeyboardThatATapWouldOpenIsKnownBeforeTheTap) {
  const Node box = page.Child("Email").Size(400);
  auto& field = box.Add<InputField>();
  field.contentType = InputField::ContentType::Email;
  box.Child("Label").Size(100).BlocksPointer();  // the field's own text, which the finger lands on first
  Step();
  EXPECT_EQ(InputField::KeyboardForTapAt(kMiddle), KeyboardKind::Email);
  // Inside the field, which reaches from y 760 to 1160, but outside the label on it, so both ways
  // of landing on the field are covered.
  EXPECT_EQ(InputField::KeyboardForTapAt({540, 1100}), KeyboardKind::Email);
  EXPECT_EQ(InputField::KeyboardForTapAt({100, 100}), std::nullopt);

  field.interactable = false;
  EXPECT_EQ(InputField::KeyboardForTapAt(kMiddle), std::nullopt);
  field.interactable = true;
  page.Child("Cover").BlocksPointer();
  Step();
  EXPECT_EQ(InputField::KeyboardForTapAt(kMiddle), std::nullopt);
  Tap(kMiddle);
  EXPECT_FALSE(field.isFocused());
}

TEST_F(PointerTest, ADropdownOpensAndAnAlertHoldsEverythingUp) {
  auto& dropdown = page.Child("Kind").Size(400, 120).Add<Dropdown>();
  dropdown.options = {"Coins", "Gems"};
  bool retried = false;
  ShowAlert({.message = "Offline", .buttons = {{"Retry", [&] { retried = true; }}}, .cancelable = false});
  // The alert is not cancelable, so the back key must leave it open and it goes on holding presses
  // off the dropdown.
  Input::PushKey(Key::Back);
  Step();
  EXPECT_FALSE(PressReaches(kMiddle, dropdown.object()));
  TapText("Retry");
  EXPECT_TRUE(retried);

  Tap(kMiddle);
  TapText("Gems");
  EXPECT_EQ(dropdown.value, 1);
  // The opened list hangs under the dropdown as a child and must be gone once an option is chosen.
  EXPECT_EQ(dropdown.object().childCount(), 0);
}

TEST_F(PointerTest, TheConsoleShowsTheLatestEntries) {
  StartLogConsole();
  for (int i = 0; i < 200; ++i) Log::Info("entry {}", i);
  TapText("log");
  Step();
  EXPECT_THAT(ListVisible(), testing::Contains(testing::Field(&VisibleObject::text, "entry 199")));
}

}  // namespace
}  // namespace potluck
