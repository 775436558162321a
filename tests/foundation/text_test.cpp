/*
 * Checks components that put translated or changing text on a label, and two that reveal it bit by
 * bit. A small table with two languages, written in the fixture's constructor, supplies the terms.
 * Tests set a term, a parameter or a format, step a frame where the change needs one, and compare
 * the label's text.
 */
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/text_combiners.h"
#include "foundation/numbers/set_value_to.h"
#include "foundation/typewriter/auto_type.h"
#include "foundation/typewriter/type_sentence.h"
#include "services/save/global_save.h"
#include "support/device_test.h"

namespace potluck {
namespace {

class TextWidgetTest : public DeviceTest {
 protected:
  TextWidgetTest() {
    // OnlyEnglish has an empty Spanish cell to exercise the fallback, and {*} marks where Three is
    // cut into parts.
    host.assetFiles.files["Texts/test.csv"] =
        "Term,en,es\nHello,Hello {name},Hola {name}\nOnlyEnglish,Pot,\nThree,a{*}b{*}c,x{*}y{*}z\n";
  }

  Text& label = Spawn<Text>();
};

TEST_F(TextWidgetTest, ChangingTheLanguageChangesTextsAndIsStored) {
  Localization::SetTermToObject(&label, "Hello");
  Localization::SetParameter(&label, "name", "Ana");
  // Languages wrap around at both ends: one before English is Spanish, and one past Spanish below
  // is English again.
  Localization::SetCurrentLanguage(-1);
  Step();
  EXPECT_EQ(label.text, "Hola Ana");
  EXPECT_EQ(GlobalSave::data->language, "es");
  EXPECT_EQ(Localization::Term("OnlyEnglish", "default"), "Pot");
  EXPECT_EQ(Localization::Term("Nowhere", "default"), "default");

  // OnlyEnglish has no Spanish text, so the label takes the second term, Hello, and keeps it when
  // English returns. It then reads "Hello Ana", not "Pot", with the parameter kept as well.
  Localization::SetTermToObjectDef(&label, "OnlyEnglish", "Hello");
  Localization::SetCurrentLanguage(Localization::currentLanguage() + 1);
  Step();
  EXPECT_EQ(label.text, "Hello Ana");
}

TEST_F(TextWidgetTest, OneTermIsSpreadOverSeveralTexts) {
  Text& second = Spawn<Text>();
  auto& combiner = Spawn<MultipleTextCombiner>();
  combiner.term = Term("Three");
  // The empty entry still uses up the first part, "a", so the second text gets "b".
  combiner.listOfTexts = {nullptr, second};
  combiner.OnLocalize();
  EXPECT_EQ(second.text, "b");
}

TEST_F(TextWidgetTest, TranslationsFillAFormatAndAnotherTextsParameter) {
  auto& combined = Spawn<LocalizedStringCombiner>([](LocalizedStringCombiner& it) {
    it.object().AddComponent<Text>();
    it.listOfTerms = {Term("OnlyEnglish")};
    it.format = "{0} and {1}, {0}!";
  });
  // Both uses of {0} are filled, while {1} has no term to match and stays as written.
  EXPECT_EQ(combined.GetComponent<Text>()->text, "Pot and {1}, Pot!");

  Localization::SetTermToObject(&label, "Hello");
  Spawn<TermAsParameter>([&](TermAsParameter& it) {
    it.paramComp = &label;
    it.paramKey = "name";
    it.term = Term("OnlyEnglish");
  });
  Step();
  EXPECT_EQ(label.text, "Hello Pot");

  auto& number = Spawn<SetValueTo>([](SetValueTo& it) { it.object().AddComponent<Text>(); });
  number.value = 42;
  number.UpdateTMPValue();
  EXPECT_EQ(number.GetComponent<Text>()->text, "42");
}

TEST_F(TextWidgetTest, ASentenceIsTypedWithWholeTagsAndUndoneWhenDisabled) {
  label.text = "before";
  auto& typist = label.object().AddComponent<TypeSentence>();
  typist.colorSets = {{"*", "red"}, {"_", "blue"}};
  typist.StartTyping("é*_*b");
  Wait(0.15);
  // Inside the red pair the "_" is plain text although it is a marker itself. The closing tag is
  // there as soon as the letter is, so the label never shows half a tag, and the two bytes of "é"
  // arrive together.
  EXPECT_EQ(label.text, "é<color=red>_</color>");
  EXPECT_FALSE(typist.finished);
  Wait(0.3);
  EXPECT_TRUE(typist.finished && label.text.ends_with(">b"));
  typist.SetEnabled(false);
  EXPECT_EQ(label.text, "before");
}

TEST_F(TextWidgetTest, AutoTypeShowsOneMoreCharacterEachFrame) {
  label.text = "<b>abc</b>";
  bool done = false;
  label.object().AddComponent<AutoType>().OnDoneTyping.Wire([&] { done = true; });
  // The tags do not count: "abc" gives 3, where the count stays.
  for (const int shown : {0, 1, 2, 3, 3}) {
    Step();
    EXPECT_EQ(label.maxVisibleCharacters, shown);
  }
  // Showing the last character is not yet the end; the hook follows within the next 1.1 seconds.
  EXPECT_FALSE(done);
  Wait(1.1);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace potluck
