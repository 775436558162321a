/*
 * Loads small JSON assets that point at one another through an in-memory host and checks what
 * comes out: links, validation, listing by folder, error reports and saving. The fixture writes
 * two files that refer to each other, and tests add or overwrite files before loading them. Loaded
 * assets belong to the current device, so a second device or store reads the files afresh.
 */
#include "engine/data/asset_store.h"

#include "support/device_test.h"

namespace potluck {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Cook;

struct Station : Addressable {
  Cook* cook = nullptr;
  FIELDS(cook)
};

class Galley : public Asset {
 public:
  std::vector<Station> stations;
  Color tint;
  Vec2 size;
  Curve heat;
  Sprite sign;
  FIELDS(stations, tint, size, heat, sign)
};

class Cook : public Asset {
 public:
  int age = 0;
  Galley* galley = nullptr;
  Station* station = nullptr;
  FIELDS(age, galley, station)

  int validations = 0;
  // Neither this nor the count is among the FIELDS, so they hold only what OnValidate saw: true
  // means that both the link to the station and the station's link back were already filled in.
  bool wasAtOwnStation = false;
  void OnValidate() override {
    ++validations;
    wasAtOwnStation = station && station->cook == this;
  }
};

class HeadCook : public Cook {};

REGISTER_ASSET(Galley);
REGISTER_ASSET(Cook);
REGISTER_ASSET(HeadCook);

class AssetStoreTest : public DeviceTest {
 protected:
  AssetStoreTest() {
    // A cycle: the second station names Ana, and Ana names both the galley and that very station
    // inside it.
    Put("Galley", R"({"$type": "Galley", "stations": [{}, {"cook": "Crew/Ana"}], "tint": "#ff000080", "size": [3, 4],
                      "heat": [[0, 1], [2, 3, 0.5, 0.5]], "sign": "Signs/galley"})");
    Put("Crew/Ana", R"({"$type": "HeadCook", "galley": "Galley", "station": "Galley#stations[1]"})");
  }

  void Put(std::string_view path, std::string text) { host.assetFiles.files[AssetStore::FileOf(path)] = text; }
};

TEST_F(AssetStoreTest, ResolvesCyclesAndInnerRecordsBeforeValidating) {
  Galley* galley = LoadAsset<Galley>("Galley");
  const Cook* ana = LoadAsset<Cook>("Crew/Ana");
  ASSERT_TRUE(galley && ana);
  EXPECT_EQ(ana->galley, galley);
  EXPECT_EQ(ana->station, &galley->stations[1]);
  EXPECT_TRUE(ana->wasAtOwnStation);
  EXPECT_EQ(ana->validations, 1);
  EXPECT_EQ(galley->size, (Vec2{3, 4}));
  EXPECT_EQ(galley->heat.Evaluate(2), 3);
  EXPECT_THAT(LoggedErrors(), ElementsAre());
}

TEST_F(AssetStoreTest, FindsATypeAndItsSubtypesUnderAFolderInPathOrder) {
  Put("Crew/Night/Bo", R"({"$type": "Cook"})");
  Put("Crew/Mess", R"({"$type": "Galley"})");
  // Shares the letters of "Crew" but lies outside that folder, so it must not be listed.
  Put("Crew2/Cy", R"({"$type": "Cook"})");
  std::vector<std::string_view> names;
  for (const Cook* cook : LoadAllAssets<Cook>("Crew")) names.push_back(cook->assetName());
  EXPECT_THAT(names, ElementsAre("Ana", "Bo"));
}

TEST_F(AssetStoreTest, EachDeviceHasItsOwnAssets) {
  LoadAsset<Cook>("Crew/Ana")->age = 40;
  Device other(host, {});
  Device::Scope inOther(other);
  EXPECT_EQ(LoadAsset<Cook>("Crew/Ana")->age, 0);
}

TEST_F(AssetStoreTest, ReportsDamageByFileAndFieldAndReadsTheRest) {
  // Each station has a fault of its own: a wrong type, a torn file, a misspelt field and an
  // unregistered type. None of them, nor the bad tint, may keep the sign from being read.
  Put("Bad", R"({"$type": "Galley", "tint": 7, "sign": "ok", "stations": [{"cook": "Galley"}, {"cook": "Torn"},
                 {"coook": ""}, {"cook": "Alien"}]})");
  Put("Torn", "{\n\"$type\"");
  Put("Alien", R"({"$type": "Waiter"})");
  EXPECT_EQ(LoadAsset<Galley>("Bad")->sign.path, "ok");
  EXPECT_EQ(LoadAsset<Galley>("Crew/Ana"), nullptr);
  EXPECT_EQ(LoadAsset<Galley>("Absent"), nullptr);
  EXPECT_THAT(LoggedErrors(), UnorderedElementsAre("Data/Bad.json, tint: cannot hold 7",
                                                   "Data/Bad.json, stations[0].cook: \"Galley\" is of another type",
                                                   "Data/Torn.json: line 2: expected ':'",
                                                   "Data/Bad.json, stations[1].cook: cannot find \"Torn\"",
                                                   "Data/Bad.json, stations[2]: unknown field \"coook\"",
                                                   "Data/Alien.json: \"$type\" names no type of asset: \"Waiter\"",
                                                   "Data/Bad.json, stations[3].cook: cannot find \"Alien\"",
                                                   "Data/Crew/Ana.json: is not of the type that is needed here",
                                                   "Data/Absent.json: no such file"));
}

TEST_F(AssetStoreTest, SavedFilesLoadAsTheyStood) {
  Galley* galley = LoadAsset<Galley>("Galley");
  Cook* ana = LoadAsset<Cook>("Crew/Ana");
  // Growing the vector can move the stations, so the old pointer into it may dangle; Ana is given
  // the new element, index 2, at once.
  ana->station = &galley->stations.emplace_back();
  const std::vector<std::string> texts = AssetStore::Current().FileTexts({ana, galley});
  Put("Crew/Ana", texts[0]);
  Put("Galley", texts[1]);

  AssetStore fresh(host.assetFiles);
  // Asking for a HeadCook shows that the saved text keeps the real type, though the asset was
  // handed over as a Cook.
  const Cook* again = fresh.Load<HeadCook>("Crew/Ana");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->station, &again->galley->stations.at(2));
  EXPECT_EQ(again->galley->tint, galley->tint);
  EXPECT_EQ(again->galley->heat, galley->heat);
  EXPECT_EQ(fresh.FileTexts({again, again->galley}), texts);
}

}  // namespace
}  // namespace potluck
