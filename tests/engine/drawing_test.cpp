/*
 * Draws real pages with an offscreen painter and checks both the pixels and the work asked of the
 * painter. Points are given in canvas units with y upwards and turned into pixels of a small
 * screen; each look at a colour draws a frame first, so whatever was changed just before is in it.
 * The painter counts requests for text and pictures as well as releases, and keeps the last list,
 * so that tests can tell reuse from fresh work.
 */
#include "engine/anim/animator.h"
#include "engine/ui_fixture.h"
#include "hosts/sdl/offscreen_painter.h"

namespace potluck {
namespace {

struct CountingPainter : OffscreenPainter {
  float MeasureText(std::string_view text) override {
    ++requests;
    return OffscreenPainter::MeasureText(text);
  }
  Texture RasterizeText(std::string_view text, float size, float grow) override {
    ++requests;
    ++texts;
    return OffscreenPainter::RasterizeText(text, size, grow);
  }
  Texture RasterizeSvg(std::string_view svg, int width, int height) override {
    ++requests;
    widest = std::max({widest, width, height});
    return OffscreenPainter::RasterizeSvg(svg, width, height);
  }
  void Release(TextureId texture) override {
    ++releases;
    OffscreenPainter::Release(texture);
  }
  void Draw(const DrawList& list) override {
    sameAsLast = list.sameAsLast;
    // A copy, so that a test can look at the list after the call.
    drawn = list;
    OffscreenPainter::Draw(list);
  }

  int requests = 0, texts = 0, widest = 0, releases = 0;
  bool sameAsLast = false;
  DrawList drawn;
};

// A base of its own, so that the painter outlives the device.
struct WithPainter {
  CountingPainter painter;
};

class DrawingTest : protected WithPainter, public UiTest {
 protected:
  DrawingTest() {
    host.screen = &painter;
    Screen::Resize({270, 480});
    // The top quarter takes the colour named after the # in a picture's name; the rest stays blue.
    host.assetFiles.files["Art/flag.svg"] = R"(<svg viewBox="0 0 40 40"><rect width="40" height="40" fill="#00f"/>
        <rect width="40" height="10" fill="currentColor"/></svg>)";
  }

  std::string ColorAt(Vec2 point) {
    device.Draw();
    const Vec2 pixel = Screen::ToPixel(point);
    const Rgba color = painter.picture().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    return Format("{:02x}{:02x}{:02x}", color.r, color.g, color.b);
  }
};

TEST_F(DrawingTest, PicturesAreUprightRecolouredAndSliced) {
  const Node flag = page.Picture("Flag", "flag#ff0000").Size(400, 800).At(kBottomLeft);
  // The square picture keeps its shape inside 400 by 800: it fills y 200 to 600, with red from 500
  // up.
  EXPECT_EQ(ColorAt({200, 700}), "000000");
  EXPECT_EQ(ColorAt({200, 550}), "ff0000");
  EXPECT_EQ(ColorAt({200, 250}), "0000ff");
  // Sliced, it fills the full height but its top border is not stretched: red at 799, blue at 760,
  // where plain stretching would have red down to 600.
  flag.Sliced({0, 16, 0, 0});
  EXPECT_EQ(ColorAt({200, 799}), "ff0000");
  EXPECT_EQ(ColorAt({200, 760}), "0000ff");
}

TEST_F(DrawingTest, AMissingOrDamagedPictureIsNamedAndShownAsAPlaceholder) {
  host.assetFiles.files["Art/torn.svg"] = R"(<svg viewBox="0 0 40"><rect width="40" height="40"/></svg>)";
  page.Picture("Gone", "gone").Size(100).At(kBottomLeft);
  page.Picture("Torn", "torn").Size(100).At(kBottomRight);
  EXPECT_EQ(ColorAt({20, 50}), "ff4fd8");
  EXPECT_EQ(ColorAt({1000, 50}), "ff4fd8");
  std::vector<std::string> errors;
  for (const LogEntry& entry : host.log) errors.push_back(entry.text);
  EXPECT_THAT(errors, testing::IsSupersetOf({"Missing picture: Art/gone.svg", "Damaged picture: Art/torn.svg"}));
}

TEST_F(DrawingTest, AGradientSpansItsShape) {
  host.assetFiles.files["Art/dusk.svg"] = R"x(<svg viewBox="0 0 100 100"><defs>
      <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000"/>
      <stop offset="1" stop-color="#f00"/></linearGradient></defs><rect width="100" height="100" fill="url(#g)"/></svg>)x";
  page.Picture("Dusk", "dusk").Size(400).At(kBottomLeft);
  // Halfway from black to red is 7f or 80, depending on rounding.
  EXPECT_THAT(ColorAt({200, 200}), testing::MatchesRegex("[78].0000"));
}

TEST_F(DrawingTest, FillsClipsAndGroupAlpha) {
  const Node window = page.Child("Window").Size(400, 300).At(kBottomLeft).Clipped().Alpha(0.5f);
  // Three quarters clockwise from the top leave the upper left empty. White at half alpha over
  // black gives 80; the dial is 400 high, but the window cuts it at 300.
  const Node dial = window.Box("Dial", kWhite).Size(400).At(kBottomLeft).Filled(Image::Fill::Clockwise, 0.75f);
  EXPECT_EQ(ColorAt({300, 250}), "808080");
  EXPECT_EQ(ColorAt({100, 100}), "808080");
  EXPECT_EQ(ColorAt({100, 250}), "000000");
  EXPECT_EQ(ColorAt({300, 350}), "000000");
  // Filled from the right: 0.3 of 400 covers x 280 to 400.
  dial.Filled(Image::Fill::Leftward, 0.3f);
  EXPECT_EQ(ColorAt({300, 100}), "808080");
  EXPECT_EQ(ColorAt({260, 100}), "000000");
}

TEST_F(DrawingTest, MovingAndFadingAsksNothingNewOfThePainter) {
  const Node card = page.Box("Card", kWhite, 40).Outline(7, kBlack).Hug().AsRow();
  auto& text = card.Label("Text", "Soup ★").Outline(5, kBlack).Get<Text>();
  card.Picture("Flag", "flag");
  device.Draw();
  painter.requests = 0;
  // Moving, turning, scaling and fading must work with the textures already made; a new text below
  // needs new ones.
  card.Move(30, 40).Rotate(20).Scale(1.1f).Alpha(0.5f);
  device.Draw();
  EXPECT_EQ(painter.requests, 0);
  text.text = "Stew";
  device.Draw();
  EXPECT_GT(painter.requests, 0);
}

// The browser leaves its canvas alone for a list marked the same as the last: marked wrongly, the screen would freeze.
TEST_F(DrawingTest, OnlyAFrameWhoseTrianglesAreThoseOfTheLastIsMarkedTheSame) {
  const Node card = page.Box("Card", kWhite, 40).Size(200, 100);
  card.Label("Text", "Soup");
  // Draws a frame on each call, so two calls in a row compare a frame with an unchanged one.
  const auto drawnTheSame = [&] {
    device.Draw();
    return painter.sameAsLast;
  };
  EXPECT_FALSE(drawnTheSame());  // the first
  EXPECT_TRUE(drawnTheSame());
  card.Move(0, 1);
  EXPECT_FALSE(drawnTheSame());
  EXPECT_TRUE(drawnTheSame());
  card.Alpha(0.99f);
  EXPECT_FALSE(drawnTheSame());
  card.Get<Image>().color = Color{1, 1, 1, 0.99f};
  EXPECT_FALSE(drawnTheSame());
  // One more row of pixels is enough to make the last frame's list out of date.
  Screen::Resize({270, 481});
  EXPECT_FALSE(drawnTheSame());
  EXPECT_TRUE(drawnTheSame());
}

// A grid that is cut takes the last frame's triangles when nothing that they follow from has changed.
TEST_F(DrawingTest, ACutGraphicThatChangesIsCutAgain) {
  const Node window = page.Child("Window").Size(400, 300).At(kBottomLeft).Clipped();
  const Node box = window.Box("Box", Color::Rgb(0xff0000), 40).Size(600, 200).At(kBottomLeft);
  EXPECT_EQ(ColorAt({300, 100}), "ff0000");
  EXPECT_EQ(ColorAt({450, 100}), "000000");
  box.Get<Image>().color = Color::Rgb(0x00ff00);
  EXPECT_EQ(ColorAt({300, 100}), "00ff00");
  // The box now spans y 150 to 350, so 100 is bare and 250 is covered.
  box.Move(0, 150);
  EXPECT_EQ(ColorAt({300, 100}), "000000");
  EXPECT_EQ(ColorAt({300, 250}), "00ff00");
  window.Size(500, 300);
  EXPECT_EQ(ColorAt({450, 250}), "00ff00");
  // Half of 600 from the left covers x up to 300, whatever the window shows.
  box.Filled(Image::Fill::Rightward, 0.5f);
  EXPECT_EQ(ColorAt({350, 250}), "000000");
  EXPECT_EQ(ColorAt({250, 250}), "00ff00");
}

// A graphic that lies and looks as at the last frame draws the same triangles again: once anything of that changes, it
// must be drawn afresh.
TEST_F(DrawingTest, AGraphicDrawnAgainAsItWasIsDrawnAfreshOnceAnythingItFollowsFromChanges) {
  const Node window = page.Child("Window").Size(400, 400).At(kBottomLeft).Clipped();
  const Node box = window.Box("Box", Color::Rgb(0xff0000), 20).Size(200).At(kBottomLeft);
  const Node flag = page.Picture("Flag", "flag#ff0000").Size(400).At(kTopLeft);
  // Twice, so that the second frame is drawn again from the first.
  const auto twice = [&](Vec2 point) {
    const std::string first = ColorAt(point);
    const std::string second = ColorAt(point);
    EXPECT_EQ(first, second);
    return second;
  };
  // 20 units below the canvas's top edge, within the top 100 units of the flag that are
  // recoloured.
  const Vec2 flagTop = Screen::Canvas().At({0, 1}) + Vec2{200, -20};
  EXPECT_EQ(twice({100, 100}), "ff0000");
  EXPECT_EQ(twice(flagTop), "ff0000");

  box.Move(200, 0);
  EXPECT_EQ(twice({100, 100}), "000000");
  EXPECT_EQ(twice({300, 100}), "ff0000");
  box.Size(200, 300);
  EXPECT_EQ(twice({300, 250}), "ff0000");
  box.Get<Image>().color = Color::Rgb(0x00ff00);
  EXPECT_EQ(twice({300, 100}), "00ff00");
  window.Alpha(0.5f);
  const std::string faded = twice({300, 100});
  EXPECT_NE(faded, "00ff00");
  EXPECT_NE(faded, "000000");
  // Only the window changes, yet the box inside must be cut anew: 240 stays in, 300 falls out.
  window.Alpha(1).Size(250, 400);
  EXPECT_EQ(twice({240, 100}), "00ff00");
  EXPECT_EQ(twice({300, 100}), "000000");
  flag.Get<Image>().sprite = "flag#0000ff";
  EXPECT_EQ(twice(flagTop), "0000ff");
  // One graphic leaves, and the unchanged one beside it must still come out right.
  box.object().SetActive(false);
  EXPECT_EQ(twice({240, 100}), "000000");
  EXPECT_EQ(twice(flagTop), "0000ff");
}

// The page finds the vertices of a batch by where its first index points, to move them into their atlas.
TEST_F(DrawingTest, EachBatchHasTheVerticesFromItsFirstIndexsToTheNextOnes) {
  const Node window = page.Child("Window").Size(300, 300).At(kBottomLeft).Clipped();
  window.Box("Cut", kWhite, 40).Outline(6, kBlack).Size(500, 200).Move(100, 0);
  window.Picture("Flag", "flag").Size(200).Move(-120, 60);
  window.Label("Text", "Soup").Move(0, -100);
  page.Box("Whole", kWhite, 20).Size(100).At(kTopRight);
  page.Picture("Flag", "flag#ff0000").Size(50).At(kTopLeft);
  device.Draw();
  const DrawList& list = painter.drawn;
  // Enough batches for the check to have neighbours to compare.
  ASSERT_GE(list.batches.size(), 4u);
  for (size_t b = 0; b < list.batches.size(); ++b) {
    const auto& [texture, first, count] = list.batches[b];
    // A batch's first index must be its lowest vertex, and the next batch's first index marks the
    // end; the last batch ends with the vertices.
    const uint32_t from = list.indices[first];
    const auto to = b + 1 < list.batches.size() ? list.indices[list.batches[b + 1].firstIndex]
                                                : static_cast<uint32_t>(list.vertices.size());
    for (uint32_t i = first; i < first + count; ++i) {
      EXPECT_GE(list.indices[i], from) << b;
      EXPECT_LT(list.indices[i], to) << b;
    }
  }
}

// Rasterised at each size that the animation passes through, a popping card would cost several textures a graphic.
TEST_F(DrawingTest, AGraphicThatGrowsInOrShrinksAwayIsRasterisedOnceAtTheSizeItRestsAt) {
  const AnimationClip clips[] = {AnimationClip().Scale({{0, 0}, {0.16f, 1.08f}, {0.26f, 1}}),
                                 AnimationClip().Scale({{0, 1}, {0.2f, 0}})};
  for (int i = 0; i < 2; ++i) {
    painter.texts = 0;
    // The number gives each round a text of its own, so the second cannot draw on textures of the
    // first.
    const Node card = page.Box(Format("Card{}", i), kWhite, 40).Hug();
    card.Label("Text", Format("Soup {}", i)).Outline(5, kBlack);  // a fill and an outline
    Animate(card.object(), clips[i]);
    // 20 frames are a third of a second, longer than both clips.
    for (int frame = 0; frame < 20; ++frame) {
      Step();
      device.Draw();
    }
    EXPECT_EQ(painter.texts, 2) << i;
  }
}

TEST_F(DrawingTest, APictureHasNoMorePixelsThanTheScreensDiagonalAndGoesTwentySecondsAfterItWasLastDrawn) {
  const Node burst = page.Picture("Burst", "flag").Size(1000).Scale(4);
  device.Draw();
  // The root of 270 x 270 + 480 x 480 is 550.7, rounded up; the picture at four times its size
  // would ask for more.
  EXPECT_EQ(painter.widest, 551);  // of 270 x 480 pixels
  burst.object().SetActive(false);
  // However few frames are drawn meanwhile.
  Wait(15);
  device.Draw();
  EXPECT_EQ(painter.releases, 0);
  // 25 s in all, past the limit of 20; at 15 the picture was still kept.
  Wait(10);
  device.Draw();
  EXPECT_EQ(painter.releases, 1);
}

}  // namespace
}  // namespace potluck
