/*
 * Follows text from markup to the screen: tags are parsed into styled runs, the Typesetter breaks
 * and measures the runs, and Terms supplies translated words. The typesetting tests give either no
 * painter or one with simple made-up widths, so line breaks and sizes can be worked out by hand.
 * The Terms tests put their own table into the host's asset files before the first term is looked
 * up.
 */
#include "engine/render/painter.h"
#include "engine/ui_fixture.h"

namespace potluck {
namespace {

using testing::ElementsAre;

TEST(RichText, ShowsWhatIsNotATagAndSurvivesDamage) {
  // What is not a known, complete tag is shown as written. A cut or overlong UTF-8 sequence
  // becomes one replacement character, even when it has two bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>añ<color=#f00>o</b></b>", "año"},
      {"1 < 2 <nope> <color=zzz>", "1 < 2 <nope> <color=zzz>"},
      {"a<sprite=3>b<size=", "ab<size="},
      {EscapeTags("<b><lt>"), "<b><lt>"},
      {"a\xC3", "a\uFFFD"},
      {"\xC0\xAF", "\uFFFD"},
  };
  for (const auto& [markup, shown] : cases) EXPECT_EQ(StripTags(markup), shown);
}

TEST(RichText, ClosingATagRestoresTheOuterStyle) {
  const auto text =
      ParseRichText("<color=#ff0000>a<color=#00ff0080><size=150%>b</color>c</color></size><size=20>d", 40);
  // Sizes are kept relative to the base of 40, so 150% is 1.5 and 20 is 0.5. Closing a colour
  // leaves a size opened inside it in force, so tags need not nest neatly.
  EXPECT_EQ(text[1].style, (TextStyle{0x00FF0080, 1.5f}));
  EXPECT_EQ(text[2].style, (TextStyle{0xFF0000FF, 1.5f}));
  EXPECT_EQ(text[3].style, (TextStyle{std::nullopt, 0.5f}));
}

TEST(Typesetter, WrapsAtSpacesAndShrinksBeforeSplittingAWord) {
  const auto lines = [](std::string_view text, float minFontSize) {
    const TextFrame fiveWide{.fontSize = 20, .minFontSize = minFontSize, .width = 50};
    std::vector<std::string> runs;
    for (const TextRun& run : Typesetter(nullptr).Set(ParsePlainText(text), fiveWide).runs) runs.push_back(run.text);
    return runs;
  };
  // Characters are 10 wide, so five fit. Spaces at a break are dropped, and the accented word
  // counts as four characters, not seven bytes.
  EXPECT_THAT(lines("ab cd  ñañá\ne", 0), ElementsAre("ab cd", "ñañá", "e"));
  EXPECT_THAT(lines("abcdefg", 0), ElementsAre("abcde", "fg"));
  // Seven characters fit in 50 at a size of about 14, which is above the minimum of 10, so the
  // word shrinks instead of splitting.
  EXPECT_THAT(lines("abcdefg", 10), ElementsAre("abcdefg"));
}

// A changed text is set for its preferred sizes and for its frame: each would ask the page to measure each run again.
TEST(Typesetter, MeasuresARunOnceAndKeepsEachRunsOwnWidth) {
  struct MeasuringPainter : Painter {
    float MeasureText(std::string_view text) override {
      ++measures;
      // The extra for a leading W gives strings of equal length different widths, so a width kept
      // under the wrong text would show.
      return 0.5f * static_cast<float>(text.size()) + (text.starts_with('W') ? 0.25f : 0);
    }
    Texture RasterizeText(std::string_view, float, float) override { return {}; }
    Texture RasterizeSvg(std::string_view, int, int) override { return {}; }
    void Release(TextureId) override {}
    void Draw(const DrawList&) override {}
    int measures = 0;
  } painter;
  Typesetter typesetter(&painter);
  const auto width = [&](std::string_view text) {
    return typesetter.Set(ParseRichText(text, 10), {.fontSize = 10}).width;
  };
  EXPECT_FLOAT_EQ(width("Wok <b>hot</b>"), 10 * (2.25f + 1.5f));
  const int measured = painter.measures;
  EXPECT_FLOAT_EQ(width("Wok <b>hot</b>"), 10 * (2.25f + 1.5f));
  EXPECT_EQ(painter.measures, measured);
  for (int i = 0; i < 1500; ++i) width(Format("Order {}", i));  // more than are kept
  // Once older runs have been dropped, a width must be measured afresh and come out as before: 10
  // * 1.5 here.
  EXPECT_FLOAT_EQ(width("hot"), 15);
  EXPECT_FLOAT_EQ(width("Wok"), 17.5f);
}

using TermsTest = UiTest;

TEST_F(TermsTest, TextsFollowTheLanguageUnlessTheyWereAssigned) {
  host.assetFiles.files["Texts/a.csv"] = "Term,en,es\nHi,Hi {who} {n},Hola {who} {n}\nBye,Bye,\n";
  auto& greeting = page.Label("A", Term("Hi")).Get<Text>();
  auto& hidden = page.Label("B", Term("Hi")).Hidden().Get<Text>();
  auto& assigned = page.Label("C", Term("Hi")).Get<Text>();
  auto& untranslated = page.Label("D", Term("Bye")).Get<Text>();
  // The value looks like a placeholder itself. It has to stay as it is when n is filled in, so
  // inserted text is not searched again.
  greeting.SetParameter("who", "{n}");
  greeting.SetParameter("n", "2");
  assigned.text = "mine";

  Terms::SetLanguage("es");
  Step();
  // No Step follows, so a text that slept through the change of language must catch up as it
  // becomes active.
  hidden.object().SetActive(true);
  EXPECT_EQ(greeting.text, "Hola {n} 2");
  EXPECT_EQ(hidden.text, "Hola {who} {n}");
  EXPECT_EQ(assigned.text, "mine");
  EXPECT_EQ(untranslated.text, "Bye");
}

TEST_F(TermsTest, AWordAgreesWithTheCountBesideIt) {
  host.assetFiles.files["Texts/a.csv"] = "Term,en,es\nNeed,Need {num},Te {num|falta|faltan} {num} de {what}\n";
  Terms::SetLanguage("es");
  const auto need = [](std::string count) { return Terms::Translate("Need", {{"num", count}, {"what", "{num|a|b}"}}); };
  EXPECT_EQ(need("1"), "Te falta 1 de {num|a|b}");
  EXPECT_EQ(need("2"), "Te faltan 2 de {num|a|b}");
  EXPECT_EQ(need("0"), "Te faltan 0 de {num|a|b}");
  // The choice looks at the count without its tags, so a bold 1 still takes the singular.
  EXPECT_EQ(need("<b>1</b>"), "Te falta <b>1</b> de {num|a|b}");
  EXPECT_EQ(Terms::Translate("Need"), "Te {num|falta|faltan} {num} de {what}");
}

TEST_F(TermsTest, WhatIsMissingIsReportedOnce) {
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(page.Label("Label", Term("Shop/Buy_Now")).Get<Text>().text, "Buy Now");
    page.Picture("Picture", "Food/nothing");
    Step();
  }
  EXPECT_TRUE(Logged("Shop/Buy_Now"));
  EXPECT_TRUE(Logged("Art/Food/nothing.svg"));
  // Two rounds miss a term and a picture each, four misses in all, yet each name is logged once.
  EXPECT_EQ(host.log.size(), 2u);
}

}  // namespace
}  // namespace potluck
