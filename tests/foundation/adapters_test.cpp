// The layout adapters that fit a page to the phone's screen and to its content, each on a bare object.
#include "engine/core/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "foundation/layout/grid_adapters.h"
#include "foundation/layout/movable_panel.h"
#include "foundation/layout/resize_tmpro_rect.h"
#include "foundation/layout/screen_adapters.h"
#include "support/device_test.h"

namespace potluck {
namespace {

using AdaptersTest = DeviceTest;

TEST_F(AdaptersTest, ATallScreenTakesTheTallSettingsAndAnyOtherTheUsualOnes) {
  // The heights are 2.17 and 2 times the width, so a screen of exactly twice its width still
  // counts as a usual one.
  for (const bool tall : {false, true}) {
    Screen::Resize(tall ? Vec2{1080, 2340} : Vec2{1080, 2160});
    // Both adapters read their settings at the start, by which time their group and element are there.
    auto& padding = Spawn<TallScreenPadding>([](TallScreenPadding& made) {
      made.PaddingOffset_Top_iPhoneX = 120;
      made.PaddingOffset_Bottom_iPhoneX = 60;
      made.PaddingOffset_Top_notX = 20;
      made.PaddingOffset_Bottom_notX = 10;
    });
    // Added after Spawn but before the first Step, which is early enough because the adapter looks
    // for its group only when it starts.
    padding.object().AddComponent<VerticalLayoutGroup>();
    auto& sizes = Spawn<iPhoneX_Adjust_LayoutElement>([](iPhoneX_Adjust_LayoutElement& made) {
      made.object().AddComponent<LayoutElement>();
      made.PreferredHeight_X = 300;
      made.PreferredWidth_X = 200;
      made.PreferredHeight_notX = 250;
      made.PreferredWidth_notX = 150;
      // Despite its name the flag covers both directions: the minimum width is expected to follow
      // the preferred width as well.
      made.Do_MinHeight = true;
    });
    Object& scaled = NewObject("Scaled");
    Spawn<iPhoneX_Adjust_ObjectScale>([&](iPhoneX_Adjust_ObjectScale& made) { made.gameObjects = {&scaled}; });
    Spawn<TallScreenPadding>();  // without a group it does nothing
    Step();

    const Edges& edges = padding.GetComponent<VerticalLayoutGroup>()->padding;
    EXPECT_EQ(edges.top, tall ? 120 : 20);
    EXPECT_EQ(edges.bottom, tall ? 60 : 10);
    const LayoutElement& element = *sizes.GetComponent<LayoutElement>();
    EXPECT_EQ(Vec2(element.preferredWidth, element.preferredHeight), tall ? Vec2(200, 300) : Vec2(150, 250));
    EXPECT_EQ(Vec2(element.minWidth, element.minHeight), tall ? Vec2(200, 300) : Vec2(150, 250));
    // A usual screen shrinks the listed objects to 0.9, and a tall one leaves them at full size.
    EXPECT_EQ(scaled.transform.localScale, tall ? Vec2(1, 1) : Vec2(0.9f, 0.9f));
  }
}

TEST_F(AdaptersTest, ACanvasFollowsTheHeightOfAWideScreenAndMostlySoOfANarrowOne) {
  // The first screen is wider for its height than the design (0.75 against 0.5625) and the second
  // is narrower (0.46), so each takes its own branch below.
  for (const Vec2 pixels : {Vec2{1536, 2048}, Vec2{1080, 2340}}) {
    Screen::Resize(pixels);
    auto& canvas = Spawn<CanvasResolutionAdapter>();
    Step();
    // The object's size times its scale is what it covers on the screen. That has to match the
    // whole canvas whatever scale was chosen, or the page would leave a border or run over the
    // edge.
    const Vec2 covered = canvas.object().size() * canvas.transform().localScale.x;
    EXPECT_NEAR(covered.x, Screen::Canvas().size().x, 0.01) << pixels.x;
    EXPECT_NEAR(covered.y, Screen::Canvas().size().y, 0.01) << pixels.x;
    const float scale = canvas.transform().localScale.x;
    if (pixels.x == 1536) {
      EXPECT_FLOAT_EQ(scale, 1);
    } else {
      EXPECT_GT(scale, 1);
      // Following the height alone would give exactly this ratio. Staying below it and above 1
      // shows that the width has a part in the scale too.
      EXPECT_LT(scale, Screen::Canvas().size().y / Screen::kDesignSize.y);
    }
  }
}

TEST_F(AdaptersTest, AvatarSlotsShareTheRoomLeftBesideThem) {
  auto& scaler = Spawn<CharacterSlot_GridScaler>([this](CharacterSlot_GridScaler& made) {
    made.object().AddComponent<GridLayoutGroup>();
    made.object().SetSize({1200, 300});
    // The slots are children before the component starts, since it shares out the room between
    // those it finds. Only the horizontal spacing changes; the vertical one stays 0.
    for (int slot = 0; slot < 6; ++slot) NewObject("Slot", &made.object());
  });
  Step();
  EXPECT_EQ(scaler.GetComponent<GridLayoutGroup>()->spacing, Vec2(50, 0));
}

TEST_F(AdaptersTest, ABoxGrowsWithItsTextAndKeepsItsPadding) {
  Object& box = NewObject("Box");
  box.SetSize({600, 100});
  auto& resize = Spawn<ResizeTMProRect>([&](ResizeTMProRect& made) {
    made.object().SetSize({500, 40});
    made.object().AddComponent<Text>().text = "One line";
    made.target = &box;
  });
  // Has to run while the box still fits its single line: the padding comes from the sizes as they
  // are now, and UpdateSize later adds it to the height of the new text.
  resize.CalculatePaddingForMe();
  const float padding = resize.verticalPadding;
  Text& text = *resize.GetComponent<Text>();
  text.text = "Many words that wrap over several lines of this narrow box, and then some more of them";
  resize.UpdateSize();
  EXPECT_FLOAT_EQ(box.size().y, text.PreferredHeight() + padding);
  EXPECT_GT(box.size().y, 100);
  EXPECT_EQ(box.size().x, 600);

  // Once the box has a LayoutElement, the height is expected in preferredHeight, where a layout
  // group above the box can read it.
  LayoutElement& element = box.AddComponent<LayoutElement>();
  resize.verticalPadding = 10;
  resize.UpdateSize();
  EXPECT_FLOAT_EQ(element.preferredHeight, text.PreferredHeight() + 10);

  // Without a target UpdateSize only leaves a message in the log and must not crash.
  resize.target = nullptr;
  resize.UpdateSize();
  EXPECT_TRUE(Logged("Probably missing reference."));
}

TEST_F(AdaptersTest, ADraggedPanelMovesByItsSpeedWithinItsLimits) {
  auto& panel = Spawn<MovablePanel>([](MovablePanel& made) {
    made.xLimit = {-100, 100};
    made.yLimit = {0, 50};
    made.speed = 60;
  });
  // The handle is a child of the panel, and dragging it moves the panel rather than itself.
  auto& handle = Spawn<MovementPoint>(nullptr, &panel.object());
  Step();
  static_cast<DragHandler&>(handle).OnDrag({.delta = {1, 0.5f}});
  // The step is delta times speed times the length of a frame: 1 * 60 * kFrame across, and half of
  // that upwards.
  EXPECT_NEAR(panel.transform().anchoredPosition.x, 60 * kFrame, 1e-4);
  EXPECT_NEAR(panel.transform().anchoredPosition.y, 30 * kFrame, 1e-4);
  // Each call moves about one unit, so 600 would run far past both limits; each axis stops at its
  // own, 100 and 50.
  for (int i = 0; i < 600; ++i) static_cast<DragHandler&>(handle).OnDrag({.delta = {1, 1}});
  EXPECT_EQ(panel.transform().anchoredPosition, Vec2(100, 50));
  panel.reverse = true;
  // Reversed, the same positive input drives the panel to the lower limits, 200 units back across
  // and 50 down.
  for (int i = 0; i < 600; ++i) panel.Move(1, 1);
  EXPECT_EQ(panel.transform().anchoredPosition, Vec2(-100, 0));
}

}  // namespace
}  // namespace potluck
