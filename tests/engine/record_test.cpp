/*
 * Checks the path from text to values and back: Json parses and prints, the FIELDS macros map
 * structs onto Json objects, and ParseCsv splits rows into cells. Expected texts are compared
 * exactly, so key order and number format count as part of the result. Bad input is expected to
 * give an empty result or false, with defaults kept.
 */
#include "engine/data/record.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/data/csv.h"

namespace potluck {
namespace {

TEST(Json, TextSurvivesARoundTrip) {
  // -9007199254740993 is -(2^53 + 1), which a double cannot hold, so whole numbers must not pass
  // through one.
  for (const char* text : {R"({"z":1,"a":[true,false,null],"m":{}})", "9223372036854775807", "-9007199254740993",
                           R"("quote \" slash \\ line \n bell \u0007 ñ")", "[0.1,-2.5,1e+30]"}) {
    const auto json = Json::Parse(text);
    ASSERT_TRUE(json) << text;
    EXPECT_EQ(json->Dump(), text);
    EXPECT_EQ(Json::Parse(json->Pretty()), json);
  }
  EXPECT_EQ(Json::Parse(R"("\u00f1\ud83c\udf63\ud800")")->AsString(), "ñ🍣\uFFFD");
  EXPECT_EQ(Json::Array({0.1f, 24.f, 1.f / 3}).Dump(), "[0.1,24,0.33333334]");
}

TEST(Json, RefusesBadText) {
  for (const char* text :
       {"", "{", "[1,]", "{\"a\" 1}", "{a:1}", "\"open", "\"\\x\"", "\"\\u12\"", "1 2", "-", "1e999"}) {
    EXPECT_FALSE(Json::Parse(text)) << text;
  }
  // Nesting this deep must be refused rather than followed until the stack runs out.
  EXPECT_FALSE(Json::Parse(std::string(100'000, '[')));
  std::string error;
  Json::Parse("{\n\"a\": 1\n\"b\": 2}", &error);
  EXPECT_EQ(error, "line 3: expected ',' or '}'");
}

TEST(Json, AskingForWhatIsNotThereIsSafe) {
  Json json = Json::Object({{"big", int64_t{1} << 40}, {"inner", Json::Object({{"a", 1}})}});
  EXPECT_EQ(json["no"][3]["such"].AsInt(7), 7);
  EXPECT_EQ(json["big"].AsInt(-1), -1);
  // The new value lives inside the old one, so it must be taken out before the old one is let go.
  json = json["inner"];
  EXPECT_EQ(json.Dump(), R"({"a":1})");
}

enum class Size : uint8_t { Small, Large };

struct Portion {
  int grams = -1;
  Size size = Size::Small;
  FIELDS(grams, size)
};

struct Meal : Portion {
  std::string name;
  std::vector<Portion> sides;
  std::vector<bool> eaten;
  std::array<float, 2> price{1, 2};
  std::map<std::string, int64_t> ids;
  std::optional<int> table;
  FIELDS_AFTER(Portion, Keyed("Name", name), sides, eaten, price, ids, table)
};

TEST(Record, WritesEveryFieldInOrderAndReadsItBack) {
  // An empty optional is left out altogether, while empty lists and maps are written.
  EXPECT_EQ(ToJsonText(Meal{}), R"({"grams":-1,"size":0,"Name":"","sides":[],"eaten":[],"price":[1,2],"ids":{}})");
  const char* text = R"({"grams":5,"size":1,"Name":"Soup","sides":[{"grams":2,"size":0}],"eaten":[true,false],)"
                     R"("price":[0.1,3],"ids":{"a":638000000000000001},"table":4})";
  EXPECT_EQ(ToJsonText(*FromJsonText<Meal>(text)), text);
}

TEST(Record, KeepsDefaultsForWhatIsAbsentOrWrong) {
  Meal meal;
  EXPECT_TRUE(FromJson(*Json::Parse(R"({"extra":1,"Name":null,"sides":[{}],"price":[5]})"), meal));
  EXPECT_EQ(meal.sides.at(0).grams, -1);
  EXPECT_EQ(meal.price, (std::array<float, 2>{5, 2}));

  // 4294967296 is 2^32 and 256 is one past a uint8_t; cut to size, both would pass as 0, so the
  // range is checked before anything is stored.
  for (const char* text : {R"({"grams":"3"})", R"({"grams":1.5})", R"({"grams":4294967296})", R"({"size":256})"}) {
    Portion portion;
    EXPECT_FALSE(FromJson(*Json::Parse(text), portion)) << text;
    EXPECT_EQ(ToJson(portion), ToJson(Portion{})) << text;
  }
  EXPECT_FALSE(FromJsonText<Meal>("[]"));
  EXPECT_FALSE(FromJsonText<Meal>("{"));
}

TEST(Csv, ReadsQuotedCellsAndSkipsBlankLines) {
  const std::vector<CsvRow> expected{{"Term", "en"}, {"a,b", "say \"hi\"\nagain"}, {"", "", ""}, {"open"}};
  // Covers a byte order mark, doubled quotes, a line break inside quotes and a quote still open at
  // the end.
  EXPECT_EQ(ParseCsv("\xEF\xBB\xBFTerm,en\r\n\"a,b\",\"say \"\"hi\"\"\nagain\"\n\n,\"\",\n\"open"), expected);
}

}  // namespace
}  // namespace potluck
