// All terms, pictures and sounds, and the places in the code that name them.
#include <set>

#include "content/content_test.h"
#include "engine/data/csv.h"
#include "foundation/sound/sfx_data.h"
#include "hosts/native/disk.h"
#include "hosts/native/folders.h"

namespace potluck {
namespace {

using Resources = ContentTest;

// A string literal of the source, with the code beside it on its line.
struct Literal {
  std::string file, before, text, after;

  // Text that is continued with `+` or has a `{` to be filled in is only part of a name, so it
  // cannot be looked up as it stands.
  bool isWhole() const { return !Trim(after).starts_with('+') && !HasText(text, "{"); }
};

// Cuts each line at its first `//` and splits the rest at the quotes, so the odd pieces are the
// literals: `Term("Home/Play");` gives `Term(`, `Home/Play` and `);`. A file that cannot be read
// adds nothing.
std::vector<Literal> LiteralsInSource() {
  const DiskAssets source(ProjectFolder());
  std::vector<Literal> literals;
  for (const std::string& file : source.List("src")) {
    for (const std::string& line : Split(source.Read(file).value_or(""), '\n')) {
      const std::vector<std::string> pieces = Split(line.substr(0, line.find("//")), '"');
      // A literal needs a piece after it, so one whose closing quote was cut off with the comment
      // is left out.
      for (int i = 1; i + 1 < Count(pieces); i += 2)
        literals.push_back({file, pieces[i - 1], pieces[i], pieces[i + 1]});
    }
  }
  return literals;
}

// "{name} has {num|dish|dishes}" gives name and num. As a set it ignores order and repetition, so
// a translation may arrange its parameters differently.
std::set<std::string> ParametersOf(const std::string& translation) {
  std::set<std::string> names;
  for (const std::string& piece : Split(translation, '{')) {
    if (HasText(piece, "}")) names.insert(piece.substr(0, piece.find_first_of("|}")));  // "{num|one|other}" uses num
  }
  return names;
}

TEST_F(Resources, EveryTermIsListedOnceAndSaysTheSameInBothLanguages) {
  // Shared by all files, so a term that is repeated in another file is caught too.
  std::set<std::string> keys;
  for (const std::string& file : App::Assets().List("Texts")) {
    const std::vector<CsvRow> rows = ParseCsv(*App::Assets().Read(file));
    ASSERT_THAT(rows.at(0), testing::ElementsAre("Term", "en", "es")) << file;
    for (const CsvRow& row : std::span(rows).subspan(1)) {
      SCOPED_TRACE(file + ": " + row[0]);
      // Must stop the test, because the lines below read the second and third cells. An unquoted
      // comma in a text would make a fourth.
      ASSERT_EQ(Count(row), 3) << "a comma needs quotes";
      EXPECT_TRUE(keys.insert(row[0]).second) << "listed twice";
      EXPECT_FALSE(row[1].empty() || row[2].empty());
      EXPECT_EQ(ParametersOf(row[1]), ParametersOf(row[2]));
    }
  }
}

TEST_F(Resources, TheTermsAndPicturesThatTheCodeNamesExist) {
  std::set<std::string> artFolders;
  // The folder directly below Art: "Art/Icons/star.svg" gives "Icons".
  for (const std::string& path : App::Assets().List("Art")) artFolders.insert(Split(path, '/')[1]);

  int terms = 0, pictures = 0;
  for (const Literal& literal : LiteralsInSource()) {
    const std::vector<std::string> path = Split(literal.text, '/');
    // A name needs a folder and a last part; "Icons/" splits into "Icons" and an empty part and is
    // skipped.
    if (Count(path) < 2 || path.back().empty() || !literal.isWhole()) continue;
    SCOPED_TRACE(literal.file);
    if (literal.before.ends_with("Term(") || literal.before.ends_with("Translate(")) {
      ++terms;
      ExpectTerm(literal.text);
    } else if (artFolders.contains(path.front()) && path.back() == ToLower(path.back())) {  // templates have capitals
      ++pictures;
      ExpectPicture(literal.text);
    }
  }
  // The smaller count decides, so both searches need at least 51 finds. Without this a renamed
  // function would leave nothing to check and the test would still pass.
  EXPECT_GT(std::min(terms, pictures), 50) << "the search no longer finds them";
}

// A sound asset is found by its name, and each of its clips by its path.
TEST_F(Resources, EverySoundThatTheCodeOrTheAssetsNameHasClipsThatExist) {
  std::set<std::string> named;
  for (const Literal& literal : LiteralsInSource()) {
    const bool sound = literal.before.ends_with("Named(") || literal.before.ends_with("Sound(") ||
                       (HasText(literal.before, "Emitter(") && literal.before.ends_with(", "));
    if (sound && literal.isWhole() && !literal.text.empty()) named.insert(literal.text);
  }
  EXPECT_GT(Count(named), 10) << "the search no longer finds them";
  // "Data/Sounds/Bell.json" becomes "Bell" and joins the names from the code; the set drops those
  // found in both.
  for (const std::string& path : App::Assets().List("Data/Sounds")) {
    named.insert(Replace(Replace(path, "Data/Sounds/", ""), ".json", ""));
  }
  for (const std::string& name : named) {
    SCOPED_TRACE(name);
    const SfxData* sound = SfxData::Named(name);
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->clips.empty());
    for (const AudioClip& clip : sound->clips) {
      EXPECT_TRUE(App::Assets().Read("Sounds/" + clip.path + ".sound")) << "no clip " << clip.path;
    }
  }
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(Resources, PicturesUseOnlyWhatEveryHostCanDraw) {
  for (const std::string& path : App::Assets().List("Art")) {
    const std::string drawing = *App::Assets().Read(path);
    // The leading space keeps "stroke-width=" from counting as a width.
    for (const char* needed : {" viewBox=", " width=", " height="}) EXPECT_TRUE(HasText(drawing, needed)) << path;
    // Left without a closing bracket, so that elements with attributes match too.
    for (const char* element : {"<text", "<filter", "<mask", "<use", "<clipPath", "<style", "<image"}) {
      EXPECT_FALSE(HasText(drawing, element)) << path << " has " << element;
    }
  }
}

}  // namespace
}  // namespace potluck
