/*
 * Gives interface tests a page that fills the screen and helpers that send touches, running a
 * frame after each event so that handlers and layout have caught up before the next.
 */
#pragma once

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/inspect.h"
#include "engine/ui/node.h"
#include "engine/ui/ui.h"
#include "support/device_test.h"

namespace potluck {

// A 1080 x 1920 screen. Without a painter, every character is half its font size wide.
class UiTest : public DeviceTest {
 protected:
  using enum PointerInput::Kind;

  // The page member is built before this body runs, so it takes the new size through its zero
  // inset.
  UiTest() { Screen::Resize(Screen::kDesignSize); }

  void Send(PointerInput::Kind kind, Vec2 position) {
    Input::Push({kind, 0, position});
    Step();
  }
  void Tap(Vec2 position) {
    Send(Down, position);
    Send(Up, position);
  }
  void Tap(const Object& object) { Tap(object.worldRect().center()); }
  void Drag(Vec2 from, Vec2 to) {
    Send(Down, from);
    for (int i = 1; i <= 10; ++i) Send(Move, Lerp(from, to, static_cast<float>(i) / 10));
    Send(Up, to);
  }
  void TapText(std::string_view text) {
    const std::vector<VisibleObject> visible = ListVisible();
    const auto found = std::ranges::find(visible, text, &VisibleObject::text);
    // A failed ASSERT leaves only this helper, not the calling test, which goes on without the
    // tap.
    ASSERT_NE(found, visible.end()) << text;
    Tap(found->rect.center());
  }

  Node page = Node(NewObject("Page")).Inset(0);
};

}  // namespace potluck
