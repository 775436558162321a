/*
 * Builds small pages on a 1080 by 1920 screen and compares the resulting rectangles with
 * worked-out numbers. Rows, columns and grids place their children during a frame, so a test that
 * changes a size, a text or a child steps again before it looks. Place turns a rectangle into text
 * for these comparisons, with y growing upwards from the bottom left corner.
 */
#include "engine/ui_fixture.h"

namespace potluck {
namespace {

using LayoutTest = UiTest;

std::string Place(const Object& object) {
  const Rect rect = object.worldRect();
  return Format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.min.x, rect.min.y, rect.width(), rect.height());
}

TEST_F(LayoutTest, SizeAndPlaceMayBeSaidInAnyOrder) {
  // The offset counts from the named corner: 1080 - 10 - 100 gives x 970, and 1920 - 20 - 50 gives
  // y 1850.
  EXPECT_EQ(Place(page.Child("A").Size(100, 50).At(kTopRight, {-10, -20})), "970,1850 100x50");
  EXPECT_EQ(Place(page.Child("B").At(kTopRight, {-10, -20}).Size(100, 50)), "970,1850 100x50");
  EXPECT_EQ(Place(page.Child("C").Inset({40, 0}).Height(170).At(kBottom)), "40,0 1000x170");
  EXPECT_EQ(Place(page.Child("D").Size(100).At(kBottomLeft).Pivot(kCenter)), "0,0 100x100");
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndFollowsChanges) {
  const Node row = page.Row("Row", 10).Size(1000, 200).At(kBottomLeft).Padding(20);
  const Node fixed = row.Child("Fixed").Size(140, 60);
  const Node one = row.Label("One", "a long caption").Grow();
  const Node three = row.Child("Three").Grow(3);
  row.Child("Badge").Floating();
  // Of 1000 units, 40 go to padding, 20 to two gaps and 140 to the fixed part, which leaves 800 to
  // split 1 to 3 as 200 and 600. The floating badge takes neither room nor a gap, and the
  // caption's length has no say in the share.
  Step();
  EXPECT_EQ(Place(fixed), "20,70 140x60");
  EXPECT_EQ(Place(one), "170,20 200x160");
  EXPECT_EQ(Place(three), "380,20 600x160");

  fixed->transform.sizeDelta.x = 350;
  // A hidden part gives up its gap too: 960 - 350 - 10 is again 600, so the same numbers come from
  // a different sum.
  one.Hidden();
  Step();
  EXPECT_EQ(Place(three), "380,20 600x160");
  fixed->Destroy();
  Step();
  EXPECT_EQ(Place(three), "20,20 960x160");
}

// Content shorter than its view keeps to the top, and what grows in it takes the room left; longer content scrolls.
TEST_F(LayoutTest, AScrollColumnGivesTheRoomItsContentLeavesToWhatGrows) {
  const Node view = page.Child("Holder").Size(400, 1000).At(kBottomLeft);
  const Node list = view.ScrollColumn("List", 0);
  const Node head = list.Child("Head").Height(200);
  const Node picture = list.Child("Picture").Height(300).Grow();
  Step();
  EXPECT_EQ(Place(head), "0,800 400x200");
  EXPECT_EQ(Place(picture), "0,0 400x800");

  picture->transform.sizeDelta.y = 1100;
  picture->GetComponent<LayoutElement>()->flexibleHeight = 0;
  Step();
  // 1100 + 200 is 300 more than the view's height, and the top stays put, so the bottom hangs at
  // -300.
  EXPECT_EQ(Place(list), "0,-300 400x1300");
  EXPECT_EQ(Place(picture), "0,-300 400x1100");
}

TEST_F(LayoutTest, ACardHugsItsWrappedTextBothWays) {
  const Node card = page.Column("Card").Width(240).HugHeight().Padding(20);
  auto& text = card.Box("Bubble", kWhite).Label("Text", "", 50).Inset({0, 5}).Get<Text>();
  // Padding leaves 200 units and a character takes 25, so eight fit on a line and the nine of
  // "aaaa bbbb" must break. The fixed 50 is twice 20 of padding and twice 5 of inset; the last
  // entry checks that the card shrinks again.
  for (const auto& [words, lines] : {std::pair{"aaaa bbb", 1}, {"aaaa bbbb cc\nd", 3}, {"a", 1}}) {
    text.text = words;
    Step();
    EXPECT_NEAR(card->size().y, 50 + 60 * lines, 0.01) << words;
  }
}

TEST_F(LayoutTest, AGridDividesItsWidthAndGrowsDownwards) {
  const Node grid = page.ScrollGrid("List", 3, {}, 30);
  for (int i = 0; i < 4; ++i) grid.Child("Cell");
  Step();
  // (1080 - 2 * 30) / 3 is 340, and the fourth cell starts a second row 370 lower.
  EXPECT_EQ(Place(*grid->GetChild(2)), "740,1580 340x340");
  EXPECT_EQ(Place(*grid->GetChild(3)), "0,1210 340x340");
}

TEST_F(LayoutTest, AnUnchangedOrHiddenLayoutIsNotComputed) {
  struct CountingRow : HorizontalLayoutGroup {
    void Arrange(Axis axis) const override {
      ++arranged;
      HorizontalLayoutGroup::Arrange(axis);
    }
    mutable int arranged = 0;
  };
  const Node row = page.Child("Row").Size(600, 100).At(kBottomLeft);
  const auto& group = row.Add<CountingRow>();
  auto& text = row.Label("Word", "soup").Get<Text>();
  const Node icon = row.Child("Icon").Size(50);
  // Hidden before the first Step, so even the first layout must pass it by.
  const Node hidden = page.Child("HiddenPage").Size(600, 100);
  const auto& hiddenGroup = hidden.Add<CountingRow>();
  hidden.Label("Word", "soup");
  hidden.Hidden();
  Step();
  const int arranged = group.arranged;
  EXPECT_GT(arranged, 0);
  for (int frame = 0; frame < 5; ++frame) {
    icon->transform.rotation += 10;  // turning moves no neighbour
    text.color = frame % 2 ? kWhite : kBlack;
    Step();
  }
  EXPECT_EQ(group.arranged, arranged);
  text.text = "stew and rice";
  Step();
  EXPECT_GT(group.arranged, arranged);
  EXPECT_EQ(hiddenGroup.arranged, 0);
}

TEST_F(LayoutTest, ALayoutFollowsWhatChangesDeepInsideIt) {
  // Each change lies under parts that are as they were; characters are half their font size wide.
  const Node card = page.Column("Card", 10).Hug().Padding(20).At(kBottomLeft);
  const Node row = card.Row("Row", 10);
  auto& word = row.Label("Word", "soup").Get<Text>();
  const Node icon = row.Child("Icon").Size(50);
  const Node wide = page.Column("Wide").Inset(0);
  const Node strip = wide.Child("Strip").Height(40);
  Step();
  EXPECT_EQ(card->size().x, 20 + 96 + 10 + 50 + 20);

  // The changes add up, each starting from the width the last one left: 196 + 30 for the wider
  // icon, then 30 + 10 for the badge and its gap.
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { icon->transform.sizeDelta.x = 80; }, 226},
      {[&] { row.Child("Badge").Size(30); }, 266},
      {[&] { row->Find("Badge")->Destroy(); }, 226},
      {[&] { word.text = "stew"; }, 226},
      {[&] { word.text = "stews"; }, 250},
      {[&] { icon.Hidden(); }, 20 + 120 + 20},
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i].first();
    Step();
    EXPECT_EQ(card->size().x, changes[i].second) << "after change " << i;
  }
  EXPECT_EQ(strip->size().x, 1080);
  Screen::Resize({1920, 1080});
  Step();
  EXPECT_GT(page->size().x, 1080);
  EXPECT_EQ(strip->size().x, page->size().x);
}

TEST_F(LayoutTest, APictureCopyLooksTheSameAndDoesNothing) {
  int clicks = 0;
  const Node original = page.Row().Size(400, 100).At(kTop).OnClick([&] { ++clicks; });
  original.Label("Word", "soup");
  Step();
  // The copy is centred on the page while the original lies at the top, so a tap on the copy's
  // centre cannot reach the original by accident.
  const Object& copy = CopyPicture(original, page);
  Tap(copy);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Place(*copy.Find("Word")), "492,910 96x100");
  EXPECT_EQ(copy.GetComponentInChildren<Text>()->text, "soup");
}

}  // namespace
}  // namespace potluck
