// The save's format and rules, and that no accident loses it.
#include <ranges>

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumables_db.h"
#include "economy/missions/missions_db.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/shop/bundle.h"
#include "economy/shop/shop_db.h"
#include "economy/tasks/challenge.h"
#include "economy/tasks/challenge_db.h"
#include "engine/core/preferences.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "online/backend/functions.h"
#include "online/phone/guid.h"
#include "screens/notices/patch_update_page.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/global_save.h"
#include "services/services_test.h"

namespace potluck {
namespace {

// Checks that the player's progress survives quits, kills, reinstalls, failed calls and damaged
// data, and that values out of range are neither kept nor sent. The first test repairs an
// experience record by itself; the others run the game on a simulated phone and backend. Their
// usual path is to earn something, stop, damage the phone's files, the account or a call, start
// again and compare. SaveTest carries the means: Earn changes the state, Progress turns it into
// one text, EarnAndQuit stores that text, and ExpectItAllBack compares with it, so it must come
// after EarnAndQuit.
TEST(ExperienceRecordTest, FollowsTheThresholds) {
  struct Case {
    std::vector<int> thresholds;
    // The three numbers are playerLevel, totalExp and expFromCurrentLevel, in that order.
    LocalSaveLoad::ExperienceLocalSaveLoad before, after;
  };
  // The total is rebuilt as the level's threshold plus the experience within it. In the first row
  // 100 + 250 = 350 passes 300, so level 1 becomes level 2 with 50 left. In the second the last
  // threshold is 300, and the surplus is dropped. Level 5 of three is taken as the last level, and
  // -3 as the first. In the fourth, 10 - 20 leaves a total of -10 on level 0, which has no level
  // below it.
  for (auto [thresholds, before, after] : {
           Case{{0, 100, 300, 600}, {1, 0, 250}, {2, 350, 50}},
           Case{{0, 100, 300}, {1, 0, 250}, {2, 300, 0}},
           Case{{0, 100, 300}, {5, 0, 40}, {2, 300, 0}},
           Case{{10, 20}, {0, 0, -20}, {0, -10, -20}},
           Case{{0, 100}, {-3, 0, 5}, {0, 5, 5}},
       }) {
    // Repairs the record in place, which is why the loop binds copies of the rows.
    before.Validate(thresholds);
    EXPECT_EQ(ToJsonText(before), ToJsonText(after));
  }
}

// The strings kept here outlive each restart of the game, while the objects of the game are looked
// up afresh.
class SaveTest : public ServicesTest {
 protected:
  // This and the two helpers below find their object at each call, so they hold no reference into
  // the game across a restart.
  static LevelData& Level() { return Design().themesList[1]->levelDatas[1]; }
  // The first tool that can be upgraded. The result is dereferenced unchecked, so the design must
  // have one.
  static ToolData& Tool() { return **std::ranges::find(Design().toolsList, true, &ToolData::upgradable); }
  static Challenge& Task() { return *DataBase::instance->challengeDB->challengeGroups.levelling[0]; }

  // A little of everything, as the game itself holds it.
  static void Earn() {
    // Needs a booted game, as it works on the live objects. The coins and experience go through
    // the same calls that the game uses, the rest is set directly.
    DataBase::instance->coins->Recieve(345);
    DataBase::instance->exp->Recieve(150);
    Level().locked = false;
    Level().completed = true;
    Level().highScoresNum[2] = 777;
    // Stores a copy of the level's first possible mission, so the level has a mission running,
    // which Progress shows as true. The level's list must not be empty.
    Level().missionData.mission = *Level().missionData.missions.at(0);
    Level().missionData.starsCollected = 2;
    Tool().upgradeLevel = 2;
    Tool().timesUsed = 41;
    Task().currentStep = 1;
    Save().currentOutLook = DataBase::instance->cosmeticsDB->RetrieveOutFit(0, 0, 2, 0, 0, 0, 0);
    Save().SetCurrentToolSkin(Tool().uniqueID, 1);
    Save().shopInfo.purchasedOfferIds = {"pack"};
    // Progress leaves this time out, so tests that care about it check it separately.
    PlayFabData::instance->marketRefreshTime = DateTime::From(2031, 12, 5, 18, 7, 9);
    LocalSaveLoad::Save();
  }

  // Reads the live objects as well as the save, so a match shows that the loaded data was also
  // applied to the game. State that is missing from this text goes unnoticed by the tests that
  // compare it, so a new kind of progress belongs both here and in Earn.
  static std::string Progress() {
    return Format("coins {} exp {} level {} {} {} mission {} {} tool {} {} {} task {} outfit {} bought {}",
                  DataBase::instance->coins->amount, DataBase::instance->exp->amount, Level().locked, Level().completed,
                  Level().highScoresNum[0], Level().missionData.starsCollected, Level().missionData.mission.has_value(),
                  Tool().upgradeLevel, Tool().timesUsed, Save().FindToolSkinId(Tool().uniqueID), Task().currentStep,
                  ToJsonText(Save().currentOutLook), Join(Save().shopInfo.purchasedOfferIds, ","));
  }

  // A failed ASSERT in here ends this helper and not the test that called it.
  void EarnAndQuit() {
    ASSERT_TRUE(Boot());
    fresh = Progress();
    Earn();
    earned = Progress();
    // If earning changed nothing, the later comparisons would also pass on a save that had been
    // reset.
    ASSERT_NE(earned, fresh);
    ASSERT_TRUE(Play("quit \n wait 0.1"));
  }

  // Stops the game again at the end, so that the next round of a loop finds the phone ready to be
  // damaged and started.
  void ExpectItAllBack() {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Progress(), earned);
    ASSERT_TRUE(Play("quit \n wait 0.1"));
  }

  // The progress of a new player, which the reset must return to, and the progress after Earn,
  // which the accidents must not lose.
  std::string fresh, earned;
};

TEST_F(SaveTest, FilesAndUploadsHaveTheirFixedLayout) {
  ASSERT_TRUE(Boot());
  // Drops the requests of the start, so that the first one in the log is the upload of this save.
  backend().ClearRequests();
  LocalSaveLoad::Save();
  Settle();

  // The names are compared as one text, so a renamed, added or moved field fails.
  const Json file = *Json::Parse(phone().files.files.at("LocalBackUp"));
  EXPECT_EQ(KeysOf(file),
            "saveVersion player softCurrency currentOutLook currentToolSkins cuisineProgression themeProgression "
            "autoRequestEnabled market bundles shopInfo tipsStatsList owedRewards outbox owedChanges lastOwedChange "
            "takenBack lastTakenBack");
  // Only the end of the long list is checked here; the next test has the whole of it.
  EXPECT_THAT(KeysOf(file["player"]),
              testing::EndsWith("playerName restaurantId dailyCat adCat bonusReward experience challengeGroups tools "
                                "recentRooms tracker analytic loginInfo"));
  EXPECT_EQ(KeysOf(file["currentOutLook"]), "hairVar skinVar bodyVar bodySkinVar faceVar");
  EXPECT_EQ(KeysOf(*Json::Parse(phone().files.files.at("global"))),
            "firstInstallation tiltMode language promotionRefreshId powerSave defaultRes");
  // The upload has fewer members than the file: the save version, the tips and the outbox, for
  // example, stay on the phone.
  EXPECT_EQ(KeysOf(backend().requests().at(0).body["data"]),
            "CurrentCosmeticLook CurrentToolSkins ThemeProgression Bundles Coins CuisineProgression Market "
            "MarketRefreshTime Player ShopInfo OwedRewards");
}

// Each record inside the file and the uploads, by a path of members and list positions, with its fields in order.
TEST_F(SaveTest, EveryRecordKeepsItsFieldNamesAndOrder) {
  ASSERT_TRUE(Boot());
  Earn();
  // The paths below go into the first entry of these lists, so each list needs one.
  Save().player.recentRooms = {{.RoomName = "BO", .UserId = "b1"}};
  Save().tipsStatsList = {{.tipsID = "tip"}};
  Save().market.marketItems.emplace_back();
  backend().ClearRequests();
  LocalSaveLoad::Save();
  Settle();

  // Walks a path such as themeProgression.1.levelDatas.1, reading a step as a position where a
  // list is reached and as a name elsewhere. The extra Json around each step makes a copy, because
  // the step lies inside the value that it then replaces.
  const auto at = [](Json json, std::string_view path) {
    for (const auto part : std::views::split(path, '.')) {
      const std::string step(part.begin(), part.end());
      json = json.IsArray() ? Json(json[static_cast<size_t>(std::stoi(step))]) : Json(json[step]);
    }
    return json;
  };
  const Json file = *Json::Parse(phone().files.files.at("LocalBackUp"));
  const std::string level = "themeProgression.1.levelDatas.1";
  const struct {
    std::string path, keys;
  } records[] = {
      {"player",
       "version meta_firstPlay meta_doneTutorial meta_doneSetName meta_doneCharacterCustomise meta_doneUnlockSolo "
       "meta_doneUnlockOnline meta_doneHostOnlineRoom meta_donePlaySolo meta_doneOnbordingTutorial "
       "meta_showedGameModeParty meta_showedGameModeOnline meta_showedGameModeSolo meta_doneAutoRequest "
       "meta_doneSlidingTable meta_doneStartReadyUp feature_lock_tools feature_lock_tasks feature_lock_markets "
       "feature_lock_stores feature_lock_online feature_lock_party feature_lock_solo feature_lock_counter "
       "feature_lock_mail matchesPlayed matchesPlayed_Solo matchesPlayed_Online matchesPlayed_Party "
       "partyPackShowedAfterGame partyPackShowedAtStart eventPageShow playerName restaurantId dailyCat adCat "
       "bonusReward experience challengeGroups tools recentRooms tracker analytic loginInfo"},
      {"player.dailyCat", "index cooldownEnd"},
      {"player.adCat", "index cooldownEnd videoAdsShownCount"},
      {"player.bonusReward", "videoAdsShownCount cooldownEnd"},
      {"player.experience", "playerLevel totalExp expFromCurrentLevel"},
      {"player.challengeGroups",
       "levelling upgradeTools toolsUse playerCount modeCompletion purchasedFromMarket cosmeticsUnlocked "
       "levelCompletion tutorial adsWatched"},
      {"player.challengeGroups.levelling.0", "currentStep state complete"},
      {"player.tools", "levels timesUsed"},
      {"player.recentRooms.0", "RoomName UserId"},
      {"player.tracker",
       "canDiscoverTheme loginStreak unixTimeSinceLogin soloGamesCompleted partyGamesCompleted onlineGamesCompleted "
       "timesPurchasedFromMarket timesPlayedPlayerCountSolo timesPlayedPlayerCountParty timesPlayedPlayerCountOnline "
       "timesWatchedAds featureLockerIds"},
      {"player.tracker.timesPlayedPlayerCountParty", "onePlayer twoPlayer threePlayer fourPlayer fivePlayer sixPlayer"},
      {"player.analytic",
       "marketPurchaseCosmetic marketPurchaseComponents marketPurchaseCurrency marketPurchaseBoosters "
       "marketRefreshAd marketRefreshImpAd marketRefreshGems marketPurchasedByFree marketPurchasedByCoins "
       "marketPurchasedByGems marketPurchasedByAd claimsFreeCat claimsAdCat levelMissionCollected "
       "themeMissionCollected toolUpgradeTimes compEarnedMarket compEarnedMission compEarnedLobby compEarnedGame "
       "coinsEarned gemsEarned iapPurchaseTimes cosmeticPurchaseGems playHours"},
      {"player.loginInfo", "dataVersion continuous days lastLogin"},
      {"softCurrency", "coins"},
      {"currentToolSkins.0", "toolId index"},
      {"themeProgression.1", "uniqueID id locked justDiscovered allCoursesCompleted starProgression levelDatas"},
      {level, "uniqueID id locked completed highScores highScoresNum missionData"},
      {level + ".missionData", "starsCollected unixStartTime cooldown active collectable mission"},
      {level + ".missionData.mission", "missionTier starRank starTarget collectable missionReward potentialRewards"},
      {"cuisineProgression.0", "uniqueID missionIndex missionData"},
      {"market", "marketItems unlockedSlots refreshDate refreshCount"},
      {"market.marketItems.0", "marketItemID amount coinCost gemCost purchased unlockLevel"},
      {"bundles", "activeBundles purchasedBundles"},
      {"shopInfo",
       "purchasedOfferIds timedOutOfferIds purchasedPromotions activeSpecialOffer previousSpecialOffer "
       "currentSpecialOffer specialOfferStart specialOfferPurchasedTime activePromotions activeRewardBooster "
       "numRewardBooster rewardBoosterChargeStart rewardBoosterLastRefresh numRewardGems rewardGemsChargeStart "
       "lastRefreshUnix lastPurchaseUnix"},
      {"shopInfo.activeSpecialOffer",
       "oneTimePurchased isActive costSoftCurrency costHardCurrency bundleName bundleId visibleBonus "
       "bundleDescription isIAP iapProduct softCurrency hardCurrency isEventPack isCosmeticSet isToolSkinSet "
       "durationHours replaceText bundleItems additionalItems"},
      {"shopInfo.activeSpecialOffer.iapProduct", "iapPrice iapProductId iapProductType"},
      {"tipsStatsList.0", "tipsID showNum currentShowed showedOnLevels"},
  };
  for (const auto& [path, keys] : records) EXPECT_EQ(KeysOf(at(file, path)), keys) << path;

  // Refers into the backend's log of requests, so it must be used before the log is cleared again.
  // The search goes by name because other calls may be logged too.
  const Json& upload =
      std::ranges::find(backend().requests(), "UpdateUserData", &server::BackendControls::LoggedRequest::operation)
          ->body["data"];
  // Under each key the backend gets a text with JSON in it, so the value has to be parsed once
  // more.
  const auto uploaded = [&](const char* key) { return *Json::Parse(upload[key].AsString()); };
  // The look is uploaded under other names than in the file, which has hairVar and the like.
  EXPECT_EQ(KeysOf(uploaded("CurrentCosmeticLook")), "hairID skinID bodyID faceID");
  EXPECT_EQ(KeysOf(uploaded("CurrentToolSkins")), "skins");
  EXPECT_EQ(KeysOf(uploaded("CurrentToolSkins")["skins"][0]), "toolId index");
  // The list of themes is wrapped in an object, whereas the cuisines below are uploaded as a bare
  // list.
  EXPECT_EQ(KeysOf(uploaded("ThemeProgression")), "progression");
  EXPECT_TRUE(uploaded("CuisineProgression").IsArray());
  // The month comes first and the clock has 24 hours: 5 December, seven past six in the evening.
  EXPECT_EQ(upload["MarketRefreshTime"].AsString(), "12/05/2031 18:07:09");
  // These four records are the same in both places, so the file, checked above, serves as the
  // expectation.
  for (const auto& [key, field] :
       {std::pair{"Player", "player"}, {"Market", "market"}, {"Bundles", "bundles"}, {"ShopInfo", "shopInfo"}}) {
    EXPECT_EQ(KeysOf(uploaded(key)), KeysOf(file[field])) << key;
  }
}

TEST_F(SaveTest, ManyRequestsMakeOneUpload) {
  ASSERT_TRUE(Boot());
  // Lets the uploads that follow a start go out before the log is cleared, or they would be
  // counted with the three saves.
  simulation.Wait(5);
  backend().ClearRequests();
  std::string answered;
  // Three saves in one frame share an upload, yet each caller is answered, in the order of asking.
  for (const char caller : {'a', 'b', 'c'}) LocalSaveLoad::Save([&, caller] { answered += caller; });
  Settle();
  EXPECT_EQ(answered, "abc");
  EXPECT_EQ(backend().CountRequests("UpdateUserData"), 1);

  // TrySave does not send at once: ten calls lead to one upload during the wait below.
  for (int i = 0; i < 10; ++i) LocalSaveLoad::TrySave();
  // Set after the saves were asked for and still obeyed, so what goes into an upload is decided
  // when it is sent. The theme progress is left out, which keeps levels unlocked for a while from
  // reaching the account as earned.
  GM::instance->temporaryUnlockAllLevels = true;
  backend().ClearRequests();
  simulation.Wait(9);
  ASSERT_EQ(backend().CountRequests("UpdateUserData"), 1);
  EXPECT_FALSE(
      std::ranges::find(backend().requests(), "UpdateUserData", &server::BackendControls::LoggedRequest::operation)
          ->body["data"]
          .Has("ThemeProgression"));
}

TEST_F(SaveTest, LosingFocusSendsWhatIsUnsaved) {
  ASSERT_TRUE(Boot());
  // The fraction is cut and not rounded: 12.9 coins arrive as 12.
  DataBase::instance->coins->Recieve(12.9f);
  // No save is asked for, and the kill leaves no later chance, so the loss of focus itself must
  // send the coins.
  phone().device().SetFocus(false);
  ASSERT_TRUE(Play("kill \n wait 0.1"));
  EXPECT_EQ(Account()["userData"]["Coins"].AsString(), "12");
}

TEST_F(SaveTest, AReinstallBringsEverythingBackEvenWhenTheTablesComeLast) {
  EarnAndQuit();
  // With its files gone, the phone has nothing but the account's copy to restore from.
  simulation.Wipe(phone());
  // Holds the design tables back for two seconds, so the player's data is there before the levels
  // and tools that it has to be applied to.
  backend().DelayNext("GetTitleData", 2);
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Progress(), earned);
  EXPECT_EQ(PlayFabData::instance->marketRefreshTime, DateTime::From(2031, 12, 5, 18, 7, 9));
  EXPECT_FALSE(Design().themesList.back()->levelDatas[0].missionData.missions.empty());
}

TEST_F(SaveTest, StoppingInAnyFrameOfStartUpLosesNothing) {
  EarnAndQuit();
  // Before the login nothing is read or written, so the count starts there.
  bool arrived = false;
  // Each round stops the start one frame later than the last, until the start-up scene is gone by
  // the time of the stop.
  for (int frames = 0; !arrived; ++frames) {
    for (const char* way : {"quit", "kill"}) {
      SCOPED_TRACE(Format("{} frames, {}", frames, way));
      // On odd counts the phone is wiped first, so the interruption hits a start from the account
      // as well as one from the phone's files.
      if (frames % 2 == 1) simulation.Wipe(phone());
      Launch();
      ASSERT_TRUE(simulation.WaitUntil([] { return *LocalSaveLoad::isLoaded; }, 5));
      for (int i = 0; i < frames; ++i) simulation.Step();
      // Overwritten by each way, so the loop ends when the round with the kill gets past the
      // start-up scene.
      arrived = !Scenes::IsLoaded(kStartUpScene);
      ASSERT_TRUE(Play(way));
    }
    // One full start after both interruptions: neither may have written a half-loaded state over
    // the file or the account.
    ExpectItAllBack();
  }
}

// Stopped at any frame of a save, the phone comes back with the save before it or the save itself, never less.
TEST_F(SaveTest, StoppingInAnyFrameOfASaveKeepsAWholeSave) {
  EarnAndQuit();
  bool answered = false;
  // The limit of 100 frames ends the loop if the save is never answered; the check after it then
  // fails.
  for (int frames = 0; !answered && frames < 100; ++frames) {
    for (const char* way : {"quit", "kill"}) {
      SCOPED_TRACE(Format("{} frames, {}", frames, way));
      ASSERT_TRUE(Boot());
      const std::string before = Progress();
      // Two unrelated values change together, so a save of which half arrived equals neither the
      // text before nor the one after.
      DataBase::instance->coins->Recieve(10);
      ++Tool().timesUsed;
      const std::string after = Progress();
      answered = false;
      LocalSaveLoad::Save([&] { answered = true; });
      for (int i = 0; i < frames; ++i) simulation.Step();
      // Taken at the moment of the stop, because the callback sets the flag itself, and might do
      // so later.
      const bool uploaded = answered;
      ASSERT_TRUE(Play(way));
      ASSERT_TRUE(Boot());
      const std::string now = Progress();
      // Until the save is answered, the old state and the new are both allowed. Once it is
      // answered, only the new one is, since the game was told that the save had arrived.
      EXPECT_TRUE(now == after || (now == before && !uploaded)) << now;
      ASSERT_TRUE(Play("quit \n wait 0.1"));
    }
  }
  EXPECT_TRUE(answered);
}

// The account's copy lacks the progress as the phone downloads it; a copy made after that download would be another
// phone's, newer, which the upload based on the older does not take back.
TEST_F(SaveTest, TheFileAloneIsEnoughWhenNoUploadEverArrived) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("quit"));
  // Removes the player's record from the account and empties the chosen skins, so what is earned
  // next exists on the phone alone.
  Patch(R"({"userData": {"Player": null, "CurrentToolSkins": {"skins": []}}})");
  ASSERT_TRUE(Boot());
  Earn();
  earned = Progress();
  // Earn ends with a save, and no frame passes before the kill, so the file must have been written
  // within that call.
  ASSERT_TRUE(Play("kill"));  // before the frame's end
  ASSERT_TRUE(Boot());
  Save().SetCurrentToolSkin(Tool().uniqueID, 1);  // the one thing that an empty backend copy clears
  EXPECT_EQ(Progress(), earned);
}

TEST_F(SaveTest, DamagedFilesAreReplacedFromTheBackend) {
  EarnAndQuit();
  const std::string whole = phone().files.files.at("LocalBackUp");
  // Four kinds of damage: nothing at all, a text cut in half, JSON of the wrong kind, and an
  // object with the right names but impossible values or types.
  for (const std::string& damage :
       {std::string(), whole.substr(0, whole.size() / 2), std::string("[1]"),
        std::string(R"({"powerSave": 9, "player": {"tools": {"levels": [-4, 900]}, "experience": {"playerLevel": -7}},
                        "currentOutLook": 3, "themeProgression": [{}], "bundles": {"activeBundles": [{"bundle": "?"}]}})")}) {
    SCOPED_TRACE(damage.substr(0, 40));
    // Overwrites each file that the phone has, the preferences and the global settings included,
    // so no intact one can help.
    for (auto& [name, contents] : phone().files.files) contents = damage;
    ASSERT_TRUE(Boot());
    // The global settings are not restored from the account: the 9 of the last damage is refused,
    // and the value is 1 as in the other rounds.
    EXPECT_EQ(GlobalSave::data->powerSave, 1);
    EXPECT_EQ(Progress(), earned);
    ASSERT_TRUE(Play("quit"));
  }
}

TEST_F(SaveTest, EachFileDamagedAloneLosesNothing) {
  EarnAndQuit();
  const auto whole = phone().files.files;
  // Keeps the test from passing because there were hardly any files to damage.
  ASSERT_GE(whole.size(), 3u);
  for (const auto& [name, contents] : whole) {
    // The empty object is the subtle case: it parses without error but holds none of the fields.
    for (const std::string& damage : {std::string(), contents.substr(0, contents.size() / 2), std::string("{}")}) {
      SCOPED_TRACE(Format("{}: {}", name, damage.substr(0, 40)));
      // Restores all files from the copy first, so just one is damaged in a round, and the repairs
      // of the round before do not help this one.
      phone().files.files = whole;
      phone().files.files[name] = damage;
      ASSERT_TRUE(Boot());
      EXPECT_EQ(Progress(), earned);
      ASSERT_TRUE(Play("quit"));
    }
  }
}

TEST_F(SaveTest, AnUnreadableKeyLeavesTheLocalRecord) {
  EarnAndQuit();
  // Each key is unreadable in its own way: cut JSON, an empty text, coins with a fraction, a
  // number where a record belongs, an impossible date. Such a key must count as missing, or it
  // would replace the good record in the phone's file.
  Patch(
      R"({"userData": {"Player": "{", "ThemeProgression": "[", "CuisineProgression": "?", "ShopInfo": "", "Coins": "12.5",
                         "CurrentCosmeticLook": "7", "Market": "", "MarketRefreshTime": "99/99/9999 99:99:99"}})");
  ExpectItAllBack();
}

// A value out of its range in the file, where the backend has no copy of its key to put over it, is neither shown
// nor uploaded: it falls back to what a fresh save holds, and a list is cut to the size that the game makes.
TEST_F(SaveTest, ValuesOutOfRangeInTheFileAreNeitherShownNorUploaded) {
  // A member by its key, or a list's entry by its position; none past a list's end.
  const auto step = [](Json& json, const std::string& key) -> Json* {
    // Returns a pointer into the value, so the damage further down can be written through it.
    if (!json.IsArray()) return &json.At(key);
    const size_t index = std::stoul(key);
    return index < json.size() ? &json.items()[index] : nullptr;
  };
  // Follows a path through a save or through the account's data alike. For Player, adCat, index it
  // parses the text under Player and then goes on inside the result. A missing member gives an
  // empty value, which the checks then refuse.
  const auto at = [&](Json json, const std::vector<std::string>& path) {  // through the texts of the backend's keys
    const auto unfold = [](Json& text) {
      if (text.IsString()) text = Json::Parse(text.AsString()).value_or(Json());
    };
    for (const std::string& key : path) {
      unfold(json);
      const Json* member = step(json, key);
      if (!member) return Json();
      // Copied before the assignment, because the member is a part of the value that is being
      // replaced.
      json = Json(*member);
    }
    unfold(json);
    return json;
  };
  ASSERT_TRUE(Boot());
  // The number of bundles in the catalogue is the bound for the two lists of bundles below.
  const size_t bundles = DataBase::instance->consumablesDB->bundles.size();
  std::string bundlePath;  // of a bundle that the catalogue has
  for (const Bundle* bundle : DataBase::instance->consumablesDB->bundles)
    if (bundle && !bundle->assetPath().empty()) bundlePath = bundle->assetPath();
  // The row with the start time in the future needs a bundle that exists; an unknown one could be
  // dropped for its name, and the time would not be tested.
  ASSERT_FALSE(bundlePath.empty());
  ASSERT_TRUE(Play("quit"));
  Json manyRooms = Json::Array(), manyItems = Json::Array(), manyIds = Json::Array(), manyTips = Json::Array(),
       manyOffers = Json::Array();
  // The rooms, ids, tips and offers are all different, so these lists cannot shrink by dropping
  // duplicates: they have to be cut.
  for (int i = 0; i < 100000; ++i) {
    manyRooms.Push(Json::Object({{"RoomName", "ANA"}, {"UserId", Format("{:08}", i)}}));
    manyItems.Push(Json::Object({{"marketItemID", "UC0100"}, {"amount", 1}, {"coinCost", 5}}));
    manyIds.Push(Format("id{:06}", i));
    manyTips.Push(Json::Object({{"tipsID", Format("tip{:06}", i)}}));
    manyOffers.Push(Json::Object({{"bundleId", Format("offer{:06}", i)}}));
  }
  const auto recentRoomsAtMostOne = [](const Json& rooms) { return rooms.IsArray() && rooms.size() <= 1; };
  const auto withinTheSlots = [](const Json& items) {
    return items.IsArray() && items.size() <= Design().slotConfigs.size();
  };
  // The fallback of -1 makes a missing value fail where 0 is expected.
  const auto isNumber = [](float expected) {
    return [expected](const Json& value) { return value.AsFloat(-1) == expected; };
  };
  const auto paysNothing = [](const Json& owedOrCoins) {  // an empty list here, no coins on the backend
    return owedOrCoins.IsArray() ? owedOrCoins.size() == 0 : owedOrCoins.AsFloat(-1) == 0;
  };
  // An index of -1 is accepted beside the entries of the list. What is no number is read as -2,
  // and so fits neither.
  const auto withinTheAdCat = [](const Json& index) {
    return index.AsInt() == -1 || InRange(DataBase::instance->adCat->allData, index.AsInt(-2));
  };
  const auto atMostTheApp = [](const Json& version) {
    return version.IsNumber() && version.AsFloat() <= DataBase::GetAppVersionFloat();
  };
  const auto atMost = [](size_t most) {
    return [most](const Json& list) { return list.IsArray() && list.size() <= most; };
  };
  const size_t most = LocalSaveLoad::LocalSaveData::kMostOfAKind;
  // What cannot be read as a whole number falls back to one below the lowest, and so fails: for 0
  // to 2 that is -1.
  const auto within = [](int64_t lowest, int64_t highest) {
    return [=](const Json& value) {
      return value.IsNumber() && value.AsInt64(lowest - 1) >= lowest && value.AsInt64() <= highest;
    };
  };
  // Counts the boosters that cost no gems. The active one is a position among them, from -1 to the
  // count less one.
  const auto freeBoosters = [] {
    return std::ranges::count_if(DataBase::instance->shopDB->singleConsumableBoosters,
                                 [](const ShopItem& item) { return item.costHardCurrency <= 0; });
  };
  const auto activeBooster = [&](const Json& index) { return within(-1, freeBoosters() - 1)(index); };
  const auto slotsOpen = [&](const Json& count) { return within(0, Count(Design().slotConfigs))(count); };
  const auto withinADay = [&](const Json& end) {  // of the cooldowns, none is longer
    return within(0, PlayFabData::serverTime->AddHours(25).unixSeconds())(end);
  };
  const auto adCatVideos = [&](const Json& count) {
    return within(0, DataBase::instance->adCat->maxVideoAdsCount)(count);
  };
  using Owed = LocalSaveLoad::OwedReward;
  const auto paysTheNewest = [](const Json& owedOrCoins) {  // of which the newest owe a coin each
    const size_t most = LocalSaveLoad::LocalSaveData::kMostOwedRewards;
    if (owedOrCoins.IsArray()) return owedOrCoins.size() <= most;
    return owedOrCoins.AsFloat(-1) == static_cast<float>(most);
  };
  const auto counted = within(0, LocalSaveLoad::LocalSaveData::kMostTimes);
  // The division drops the part of the day that has begun, and the 1 adds it again.
  const auto daysSoFar = [&](const Json& days) {  // at most one a day since 1970
    return within(0, PlayFabData::serverTime->unixSeconds() / 86400 + 1)(days);
  };
  // A start may lie up to two hours ahead of the server's time, so a small difference between
  // clocks does not fail the check.
  const auto notAhead = [&](const Json& start) {
    return within(0, PlayFabData::serverTime->AddHours(2).unixSeconds())(start);
  };
  const auto missionCooldown = [&](const Json& hours) {
    return within(0, std::ranges::max(DataBase::instance->missionsDB->tierCooldownHours))(hours);
  };
  // A millisecond has 10,000 of these units, hence the factor.
  const auto offerStartNotAhead = [&](const Json& ticks) {  // of 100 ns since 0001-01-01
    return within(0, (PlayFabData::serverTime->AddHours(2) - DateTime()).milliseconds * 10000)(ticks);
  };
  const auto purchaseNotAhead = [&](const Json& time) {  // or "not bought", a hundred years on
    return within(0, PlayFabData::serverTime->AddDays(100 * 365.25).AddHours(2).unixSeconds())(time);
  };
  // An empty list passes too, so the entry may be dropped or its time corrected.
  const auto bundleStartsNotAhead = [&](const Json& active) {
    return active.IsArray() &&
           std::ranges::all_of(active.items(), [&](const Json& entry) { return notAhead(entry["unixTimeStart"]); });
  };
  Json manyOwed = Json::Array();
  // The last ten owe one coin each and the others 1000. If the newest are kept, the coins paid
  // equal the number of entries kept; a single older one would add 1000.
  for (int i = 0; i < 100000; ++i) manyOwed.Push(ToJson(Owed{.coins = i < 99990 ? 1000 : 1}));

  // One damaged value each. Most rows name a place in the file, the value to put there, and the
  // place on the backend where it would turn up.
  struct Case {
    std::vector<std::string> inFile;  // the member damaged
    Json value;
    std::vector<std::string> uploaded;  // its key on the backend, and the member under it; none for what stays here
    // Applied twice: to the save as loaded, and to the account after the next upload.
    std::function<bool(const Json&)> fits;
    std::string file = "LocalBackUp";
  };
  // The damage is a number too large or too small, or a list far too long. Values near 9e15 and
  // 2147483647 also try the arithmetic on times and counts, where an addition could overflow.
  for (const auto& [inFile, value, uploaded, fits, fileName] : {
           Case{{"softCurrency", "coins"}, 1e30, {"Coins"}, isNumber(0)},
           Case{{"softCurrency", "coins"}, -5000, {"Coins"}, isNumber(0)},
           Case{{"player", "restaurantId"}, 99999, {"Player", "restaurantId"}, isNumber(0)},
           Case{{"player", "adCat", "index"}, 99999, {"Player", "adCat", "index"}, withinTheAdCat},
           Case{{"player", "version"}, 99, {"Player", "version"}, atMostTheApp},
           Case{{"player", "recentRooms"}, manyRooms, {"Player", "recentRooms"}, recentRoomsAtMostOne},
           Case{{"market", "marketItems"}, manyItems, {"Market", "marketItems"}, withinTheSlots},
           Case{{"owedRewards"}, *Json::Parse(R"([{"coins": -5000, "bonusCoins": 10}])"), {"Coins"}, paysNothing},
           Case{{"bundles", "purchasedBundles"}, manyIds, {"Bundles", "purchasedBundles"}, atMost(bundles)},
           Case{{"bundles", "activeBundles"}, manyTips, {"Bundles", "activeBundles"}, atMost(bundles)},
           Case{{"shopInfo", "purchasedOfferIds"}, manyIds, {"ShopInfo", "purchasedOfferIds"}, atMost(most)},
           Case{{"shopInfo", "timedOutOfferIds"}, manyIds, {"ShopInfo", "timedOutOfferIds"}, atMost(most)},
           Case{{"shopInfo", "purchasedPromotions"}, manyIds, {"ShopInfo", "purchasedPromotions"}, atMost(most)},
           Case{{"shopInfo", "activePromotions"}, manyOffers, {"ShopInfo", "activePromotions"}, atMost(most)},
           Case{{"player", "tracker", "featureLockerIds"},
                manyIds,
                {"Player", "tracker", "featureLockerIds"},
                atMost(most)},
           Case{{"tipsStatsList"}, manyTips, {}, atMost(most)},
           Case{{"owedRewards"}, manyOwed, {"Coins"}, paysTheNewest},
           Case{{"shopInfo", "activeRewardBooster"}, 99999, {"ShopInfo", "activeRewardBooster"}, activeBooster},
           Case{{"shopInfo", "numRewardBooster"}, 99999, {"ShopInfo", "numRewardBooster"}, within(0, 2)},
           Case{{"shopInfo", "numRewardGems"}, -50, {"ShopInfo", "numRewardGems"}, within(0, 5)},
           Case{{"shopInfo", "rewardGemsChargeStart"}, 9e15, {"ShopInfo", "rewardGemsChargeStart"}, withinADay},
           Case{{"market", "unlockedSlots"}, 99999, {"Market", "unlockedSlots"}, slotsOpen},
           Case{{"market", "refreshCount"}, -99999, {"Market", "refreshCount"}, within(0, 99999)},
           Case{{"player", "adCat", "videoAdsShownCount"},
                -99999,
                {"Player", "adCat", "videoAdsShownCount"},
                adCatVideos},
           Case{{"player", "adCat", "cooldownEnd"}, 9e15, {"Player", "adCat", "cooldownEnd"}, withinADay},
           Case{{"player", "dailyCat", "cooldownEnd"}, 9e15, {"Player", "dailyCat", "cooldownEnd"}, withinADay},
           Case{{"player", "bonusReward", "videoAdsShownCount"},
                -99999,
                {"Player", "bonusReward", "videoAdsShownCount"},
                within(0, 6)},
           Case{{"player", "bonusReward", "cooldownEnd"}, 9e15, {"Player", "bonusReward", "cooldownEnd"}, withinADay},
           Case{{"player", "loginInfo", "days"}, -5, {"Player", "loginInfo", "days"}, daysSoFar},
           Case{{"player", "loginInfo", "continuous"}, 2147483647, {"Player", "loginInfo", "continuous"}, daysSoFar},
           Case{{"player", "loginInfo", "lastLogin"}, 9e15, {"Player", "loginInfo", "lastLogin"}, notAhead},
           Case{{"player", "meta_doneStartReadyUp"}, -99999, {"Player", "meta_doneStartReadyUp"}, counted},
           Case{{"player", "matchesPlayed_Party"}, -99999, {"Player", "matchesPlayed_Party"}, counted},
           Case{{"player", "tracker", "loginStreak"}, -99999, {"Player", "tracker", "loginStreak"}, counted},
           Case{{"player", "tracker", "soloGamesCompleted"},
                -99999,
                {"Player", "tracker", "soloGamesCompleted"},
                counted},
           Case{{"player", "tracker", "partyGamesCompleted"},
                2147483647,
                {"Player", "tracker", "partyGamesCompleted"},
                counted},
           Case{{"player", "tracker", "onlineGamesCompleted"},
                -1,
                {"Player", "tracker", "onlineGamesCompleted"},
                counted},
           Case{{"player", "tracker", "timesPurchasedFromMarket"},
                -99999,
                {"Player", "tracker", "timesPurchasedFromMarket"},
                counted},
           Case{{"player", "tracker", "timesWatchedAds"}, -99999, {"Player", "tracker", "timesWatchedAds"}, counted},
           Case{{"player", "tracker", "timesPlayedPlayerCountSolo", "onePlayer"},
                -99999,
                {"Player", "tracker", "timesPlayedPlayerCountSolo", "onePlayer"},
                counted},
           Case{{"player", "tracker", "timesPlayedPlayerCountParty", "sixPlayer"},
                2147483647,
                {"Player", "tracker", "timesPlayedPlayerCountParty", "sixPlayer"},
                counted},
           Case{{"player", "tracker", "timesPlayedPlayerCountOnline", "threePlayer"},
                -99999,
                {"Player", "tracker", "timesPlayedPlayerCountOnline", "threePlayer"},
                counted},
           Case{{"player", "tracker", "unixTimeSinceLogin"}, -5, {"Player", "tracker", "unixTimeSinceLogin"}, notAhead},
           Case{{"player", "tools", "timesUsed", "0"}, -99999, {"Player", "tools", "timesUsed", "0"}, counted},
           Case{{"cuisineProgression", "0", "missionData", "cooldown"},
                99999,
                {"CuisineProgression", "0", "missionData", "cooldown"},
                missionCooldown},
           Case{{"cuisineProgression", "0", "missionData", "unixStartTime"},
                9e15,
                {"CuisineProgression", "0", "missionData", "unixStartTime"},
                notAhead},
           Case{{"themeProgression", "0", "levelDatas", "0", "missionData", "cooldown"},
                -5,
                {"ThemeProgression", "progression", "0", "levelDatas", "0", "missionData", "cooldown"},
                missionCooldown},
           Case{{"themeProgression", "0", "levelDatas", "0", "missionData", "unixStartTime"},
                -5,
                {"ThemeProgression", "progression", "0", "levelDatas", "0", "missionData", "unixStartTime"},
                notAhead},
           Case{{"themeProgression", "0", "levelDatas", "0", "highScores", "0"},
                99999,
                {"ThemeProgression", "progression", "0", "levelDatas", "0", "highScores", "0"},
                within(0, LevelData::kStarCount)},
           Case{{"themeProgression", "0", "levelDatas", "0", "highScoresNum", "0"},
                2147483647,
                {"ThemeProgression", "progression", "0", "levelDatas", "0", "highScoresNum", "0"},
                counted},
           Case{{"shopInfo", "specialOfferStart"}, 9e18, {"ShopInfo", "specialOfferStart"}, offerStartNotAhead},
           Case{{"shopInfo", "specialOfferPurchasedTime"},
                9e15,
                {"ShopInfo", "specialOfferPurchasedTime"},
                purchaseNotAhead},
           Case{{"bundles", "activeBundles"},
                Json::Array({Json::Object({{"bundle", bundlePath}, {"unixTimeStart", 2147483647}})}),
                {"Bundles", "activeBundles"},
                bundleStartsNotAhead},
           Case{{"defaultRes", "x"}, 1e30, {}, within(1, GlobalSave::GlobalData::kMostPixels), "global"},
       }) {
    SCOPED_TRACE(Join(inFile, "."));
    // A start and a quit before each row let the game write the file anew, so the damage is the
    // only thing wrong with it.
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Play("quit \n wait 0.1"));
    Json file = *Json::Parse(phone().files.files.at(fileName));
    Json* member = &file;
    // Goes down to the member itself, so the assignment after the loop changes the file's JSON.
    // The assignment inside the ASSERT is meant: a position past a list's end gives null and stops
    // the test here.
    for (const std::string& key : inFile) ASSERT_TRUE(member = step(*member, key));
    *member = value;
    // An upload still waiting in the outbox would bring the intact value back to the account after
    // the patch below has removed it.
    if (fileName == "LocalBackUp") file.Set("outbox", Json::Array());  // nor on its way there
    phone().files.files[fileName] = file.Dump();
    // With null the key is gone from the account, so the start has only the damaged value to go
    // by.
    if (!uploaded.empty()) Patch(Format(R"({{"userData": {{"{}": null}}}})", uploaded[0]));
    // The account keeps what is owed too, and its copy would win over the file's.
    if (inFile[0] == "owedRewards") Patch(R"({"userData": {"OwedRewards": null}})");

    ASSERT_TRUE(Boot());
    EXPECT_EQ(DataBase::instance->coins->amount, Save().softCurrency.coins);  // what shows is what is kept
    // Looks at the save in memory, which is what the game shows and what the next upload is made
    // from.
    const Json kept = fileName == "LocalBackUp" ? ToJson(Save()) : ToJson(*GlobalSave::data);
    EXPECT_TRUE(fits(at(kept, inFile))) << at(kept, inFile).Dump().substr(0, 200);
    LocalSaveLoad::Save();
    Settle();
    if (!uploaded.empty()) EXPECT_TRUE(fits(at(Account()["userData"], uploaded)));
    ASSERT_TRUE(Play("quit"));
  }
}

// A write waiting in the file's outbox that the game could not have queued is not sent, nor kept: an amount beyond what
// one write of the economy carries, a list longer than the game sends, a kind that the game never sends, an id that is
// missing, malformed or taken by an earlier entry. The good one beside it is sent, once.
TEST_F(SaveTest, WritesOutOfRangeInTheFilesOutboxAreNotSent) {
  using Entry = LocalSaveLoad::OutboxEntry;
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("quit \n wait 1"));
  // The single writes below name the player who is logged in, so it is their content that tells
  // them from the good one and not their owner.
  const std::string player = Account()["playerId"].AsString();
  ASSERT_FALSE(player.empty());
  const auto write = [&](std::string id, std::string operation, const std::string& body) {
    return Entry{std::move(id), player, std::move(operation), *Json::Parse(body)};
  };
  // Functions of the backend are queued in a wrapper, with the function's name and its argument
  // inside. The comparison with the requests takes it off again.
  const auto function = [&](std::string id, const std::string& name, const std::string& argument) {
    return write(std::move(id), "ExecuteFunction",
                 Format(R"({{"function": "{}", "argument": {}, "eventStream": true}})", name, argument));
  };
  // The entry's id is repeated as the request's own id, which the renaming further down must
  // therefore change in both places.
  const auto gemGrant = [&](const std::string& id, const std::string& amount) {
    return function(id, "AddVirtualCurrency",
                    Format(R"({{"Key": "GM", "Amount": {}, "RequestId": "{}"}})", amount, id));
  };
  // Seven gems, an amount that no damaged entry uses, so the final balance tells which of them
  // were carried out.
  const Entry good = gemGrant("18c2f0a1b2c-2a-1", "7");
  std::string manyIds;
  for (int i = 0; i < 1000; ++i) manyIds += Format(R"({}"instance{:04}")", i ? ", " : "", i);
  std::string manyCopies;  // 2 MB, over what the server reads in one message
  for (int i = 0; i < 200000; ++i) manyCopies += Format(R"({}"UC0100")", i ? ", " : "");
  std::vector<Entry> manyWrites;
  // The ids are well formed and all different, so none of these is dropped as a duplicate.
  for (int i = 0; i < 100000; ++i)
    manyWrites.push_back({Format("18c2f0a1b2c-3b-{}", i), "0123456789ABCDEF", "SetDisplayName",
                          *Json::Parse(R"({"displayName": "ANA"})")});

  struct Case {
    std::string name;
    std::vector<Entry> damaged;  // before the good one, so that the first is on its way before any upload joins it
    // Puts the good entry first, where the fault lies in what comes after it: an id is a repeat
    // only of an earlier one, and a list that is too long loses its newest entries.
    bool afterTheGood = false;
  };
  int row = 0;
  for (const auto& [name, damaged, afterTheGood] : {
           Case{"coins of 1e30", {write("18c2f0a1b2c-2a-2", "UpdateUserData", R"({"data": {"Coins": "1e30"}})")}},
           Case{"coins below 0",
                {write("18c2f0a1b2c-2a-2", "UpdateUserData", R"({"data": {"Coins": "-1000000000"}})")}},
           Case{"coins not a text", {write("18c2f0a1b2c-2a-2", "UpdateUserData", R"({"data": {"Coins": 1e30}})")}},
           Case{"a grant of 1e30 gems", {gemGrant("18c2f0a1b2c-2a-2", "1e30")}},
           Case{"a grant of gems below 0", {gemGrant("18c2f0a1b2c-2a-2", "-1000000000")}},
           Case{"a spend of gems below 0",
                {function("18c2f0a1b2c-2a-2", "SubtractVirtualCurrency", R"({"Key": "GM", "Amount": -1000000000})")}},
           Case{"a purchase below 0",
                {write("18c2f0a1b2c-2a-2", "PurchaseItem",
                       R"({"catalog": "Boosters", "itemId": "UC0100", "currency": "GM", "price": -1000000000})")}},
           Case{"a use of no copies",
                {write("18c2f0a1b2c-2a-2", "ConsumeItem", R"({"instanceId": "instance0001", "count": -5})")}},
           Case{"a revocation longer than the game sends",
                {function("18c2f0a1b2c-2a-2", "RevokeItems", Format(R"({{"ItemInstanceIds": [{}]}})", manyIds))}},
           Case{"a grant of more copies than one grant takes",
                {function("18c2f0a1b2c-2a-2", "GrantItems",
                          Format(R"({{"CatalogVersion": "Boosters", "ItemIds": [{}]}})", manyCopies))}},
           Case{"a grant of no item",
                {function("18c2f0a1b2c-2a-2", "GrantItems", R"({"CatalogVersion": "Boosters", "ItemIds": [5]})")}},
           Case{"an unknown write", {write("18c2f0a1b2c-2a-2", "DeleteAccount", "{}")}},
           Case{"an unknown function", {function("18c2f0a1b2c-2a-2", "GrantEverything", "{}")}},
           Case{"a missing id", {gemGrant("", "5")}},
           Case{"a malformed id", {gemGrant("18c2f0a1b2c 2a", "5")}},
           Case{"a repeated id", {gemGrant(good.id, "9")}, true},
           Case{"a list longer than the game makes", manyWrites, true},
       }) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Play("quit \n wait 1"));
    // The balance carries over from row to row, so each one is measured from its own start.
    const int gems = Account()["gems"].AsInt();
    Json file = *Json::Parse(phone().files.files.at("LocalBackUp"));
    Json outbox = Json::Array();
    if (afterTheGood) outbox.Push(ToJson(good));
    for (const Entry& entry : damaged) outbox.Push(ToJson(entry));
    if (!afterTheGood) outbox.Push(ToJson(good));
    // The backend remembers the ids that it has done, so each row's good grant has one of its own.
    const std::string goodId = Format("18c2f0a1b2c-{:x}-1", ++row);
    // Replaces the id in the whole text of the outbox, the request's id in the body included. In
    // the row with the repeated id the damaged entry is renamed along with the good one, so it is
    // still a repeat.
    const auto renamed = [&](const Json& json) { return *Json::Parse(Replace(json.Dump(), good.id, goodId)); };
    file.Set("outbox", renamed(outbox));
    phone().files.files["LocalBackUp"] = file.Dump();
    // From here on the log holds only what the next start sends.
    backend().ClearRequests();

    ASSERT_TRUE(Boot());
    Settle();
    // The backend logs a function under its own name with the argument as the body, so an entry is
    // unwrapped in the same way before it is compared.
    const auto isIt = [](const Entry& entry, const auto& request) {
      const bool isFunction = entry.operation == "ExecuteFunction";
      return request.operation == (isFunction ? entry.body["function"].AsString() : entry.operation) &&
             request.body == (isFunction ? entry.body["argument"] : entry.body);
    };
    // The id alone is not enough: in the row with the repeated id, the good entry has the same
    // one.
    const auto kept = [](const Entry& entry) {
      return std::ranges::any_of(Save().outbox, [&](const Entry& each) {
        return each.id == entry.id && each.operation == entry.operation && each.body == entry.body;
      });
    };
    Entry entry;  // of a list too long, the newest
    // The damaged entry goes through the same renaming as the file; otherwise the search would
    // look for an id that was never written.
    ASSERT_TRUE(FromJson(renamed(ToJson(damaged.back())), entry));
    EXPECT_FALSE(std::ranges::any_of(backend().requests(), [&](const auto& request) { return isIt(entry, request); }))
        << entry.body.Dump().substr(0, 200);
    EXPECT_FALSE(kept(entry)) << entry.body.Dump().substr(0, 200);
    // Exactly seven more. Sent twice, the good grant would give 14, and the one with the repeated
    // id would add 9.
    EXPECT_EQ(Account()["gems"].AsInt(), gems + 7);
    EXPECT_LE(Save().outbox.size(), LocalSaveLoad::LocalSaveData::kMostOutboxEntries);
    ASSERT_TRUE(Play("quit"));
  }
}

// Owed rewards are bounded by what one match gives, each amount and the copies of its item: one beyond that in the file
// pays nothing and asks nothing of the backend, and the player's own coins stay. The most that a match gives, with its
// bonus, is paid whole, and so is a reward within it that stands beside a damaged one; no sum overflows.
TEST_F(SaveTest, OwedRewardsBeyondWhatAMatchGivesAreNotPaid) {
  using Owed = LocalSaveLoad::OwedReward;
  ASSERT_TRUE(Boot());
  // The largest reward of one match, taken from the game's own rules, so the expected sums below
  // follow if those change.
  const Owed most = Owed::MostOfAMatch();
  ASSERT_GT(most.coins, 0);
  ASSERT_GT(most.itemAmount, 0);
  ASSERT_LE(most.itemAmount + most.bonusItemAmount, backend::kMaxGrantedAtOnce);  // a match's items go in one grant
  // Multiplied in 64 bits, so the check cannot overflow itself. The factor 2 makes room for a
  // bonus as large as the coins.
  ASSERT_LT(int64_t{most.coins} * 2 * LocalSaveLoad::LocalSaveData::kMostOwedRewards, 50'000'000);
  const Owed good{.coins = 10, .itemId = "UC0100", .itemCatalog = "Upgrade Components", .itemAmount = 1};
  // The most of a match needs an item to go with its amounts, so that the copies can be granted
  // and counted.
  Owed whole = most;
  whole.itemId = "UC0100", whole.itemCatalog = "Upgrade Components";
  struct Case {
    std::string name;
    std::vector<Owed> owed;
    // What the start must add to the coins, and how many copies it must grant.
    int coinsPaid;
    int copiesGranted;
  };
  // A reward is refused as a whole. Its single coin is not paid when its bonus is one too high,
  // while the good reward beside a damaged one still brings its 10 coins and one copy. In the
  // first row the two amounts add up to 4e9, beyond the 2,147,483,647 that a 32-bit integer holds.
  for (const auto& [name, owed, coinsPaid, copiesGranted] : {
           Case{"coins and bonus coins of 2e9 each",
                {{.coins = 2'000'000'000, .bonusCoins = 2'000'000'000}, good},
                10,
                1},
           Case{"2e9 copies",
                {{.itemId = "UC0100", .itemCatalog = "Upgrade Components", .itemAmount = 2'000'000'000}},
                0,
                0},
           Case{"200,000 copies",
                {good, {.itemId = "UC0100", .itemCatalog = "Upgrade Components", .itemAmount = 200'000}},
                10,
                1},
           Case{"a bonus beyond a match", {{.coins = 1, .bonusCoins = most.bonusCoins + 1}}, 0, 0},
           Case{"the most of a match, eight times",
                std::vector<Owed>(LocalSaveLoad::LocalSaveData::kMostOwedRewards, whole),
                (most.coins + most.bonusCoins) * static_cast<int>(LocalSaveLoad::LocalSaveData::kMostOwedRewards),
                (most.itemAmount + most.bonusItemAmount) *
                    static_cast<int>(LocalSaveLoad::LocalSaveData::kMostOwedRewards)},
       }) {
    // Damaged in the file, or in the account's copy, which a reinstall loads.
    for (const bool inAccount : {false, true}) {
      SCOPED_TRACE(name + (inAccount ? ", in the account" : ", in the file"));
      ASSERT_TRUE(Boot());
      Settle();
      ASSERT_TRUE(Play("quit \n wait 0.1"));
      Json file = *Json::Parse(phone().files.files.at("LocalBackUp"));
      // The file and the account both start from 50000 coins, so the result is the same whichever
      // copy is taken, and the difference is what was paid.
      file.At("softCurrency").Set("coins", 50000);
      file.Set("owedRewards", inAccount ? Json::Array() : ToJson(owed));
      // Takes out grants and uploads that are still waiting, which would otherwise add to the
      // copies counted below.
      file.Set("outbox", Json::Array());
      phone().files.files["LocalBackUp"] = file.Dump();
      // For the damage in the file the account's key is set to null, that is removed, since the
      // account's list would win over the file's.
      const Json owedThere = inAccount ? Json::Object({{"owed", ToJson(owed)}}) : Json();
      Patch(Json::Object({{"userData", Json::Object({{"Coins", "50000"}, {"OwedRewards", owedThere}})}}).Dump());
      backend().ClearRequests();

      ASSERT_TRUE(Boot());
      simulation.Wait(5);
      EXPECT_EQ(DataBase::instance->coins->amount, 50000 + coinsPaid);
      EXPECT_EQ(Account()["userData"]["Coins"].AsString(), std::to_string(50000 + coinsPaid));
      EXPECT_TRUE(Save().owedRewards.empty());
      LocalSaveLoad::Save();  // where nothing was paid, nothing was uploaded: the next save empties the account's list
      Settle();
      EXPECT_EQ(Account()["userData"]["OwedRewards"].Dump(), R"({"owed":[]})");
      EXPECT_TRUE(Save().outbox.empty()) << Save().outbox.size();
      // One request can grant many copies, each listed as an id of its own, so the ids are added
      // up and not the requests.
      int granted = 0;
      for (const auto& request : backend().requests())
        if (request.operation == "GrantItems") granted += static_cast<int>(request.body["ItemIds"].size());
      EXPECT_EQ(granted, copiesGranted);
      ASSERT_TRUE(Play("quit"));
    }
  }
}

// The chosen tool skins come from the backend's copy at every start, which an older version may have uploaded damaged:
// they are cut to one for each tool, and a skin that its tool lacks is the standard one.
TEST_F(SaveTest, DamagedToolSkinsFromTheBackendAreNeitherShownNorUploadedAgain) {
  ASSERT_TRUE(Boot());
  // The real tool stands first with a skin that it cannot have, so the list can be cut behind it
  // and the index still has to be corrected.
  Json skins = Json::Array({Json::Object({{"toolId", Tool().uniqueID}, {"index", 99999}})});
  ASSERT_TRUE(Play("quit \n wait 1"));  // the upload of the quit arrives before the patch
  for (int i = 0; i < 1000; ++i) skins.Push(Json::Object({{"toolId", Format("tool{:04}", i)}, {"index", 1}}));
  Patch(Json::Object({{"userData", Json::Object({{"CurrentToolSkins", Json::Object({{"skins", skins}})}})}}).Dump());
  ASSERT_TRUE(Boot());
  // The size is tested before the first entry is read. An empty list fails too, so simply clearing
  // the choices is not accepted.
  const auto fits = [](const Json& chosen) {
    return chosen.IsArray() && chosen.size() <= Design().toolsList.size() && chosen.size() > 0 &&
           chosen[0]["index"].AsInt(-1) >= 0 && chosen[0]["index"].AsInt() < Count(Tool().skins);
  };
  EXPECT_TRUE(fits(ToJson(Save().currentToolSkins)));
  LocalSaveLoad::Save();
  Settle();
  EXPECT_TRUE(fits(Account()["userData"]["CurrentToolSkins"]["skins"]));
}

// A preferences file cut short in the analytics user id: what reaches the backend is still an id of its form.
TEST_F(SaveTest, ADamagedAnalyticsIdIsNotUploaded) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(Play("quit \n wait 0.1"));
  // A reference to the phone's own copy of the file, so the erasing below changes what the next
  // start reads.
  std::string& preferences = phone().files.files.at("preferences");
  const size_t line = preferences.find("AnalyticsUserId=");
  ASSERT_NE(line, std::string::npos);
  preferences.erase(line + std::string_view("AnalyticsUserId=").size() + 10, 26);  // the id keeps 10 of its 36
  ASSERT_TRUE(Boot());
  Settle();
  const std::string uploaded = Account()["userData"]["DDNA_USER_ID"].AsString();
  EXPECT_TRUE(phone::IsGuid(uploaded)) << uploaded;
  // A replaced id must also be stored on the phone, or the phone and the backend would go on with
  // different ones.
  EXPECT_EQ(uploaded, Preferences::GetString("AnalyticsUserId"));
}

TEST_F(SaveTest, AFailureOfAnyCallLosesNothing) {
  EarnAndQuit();
  for (const char* operation : {"LoginWithDevice", "GetMultiplayerToken", "GetPlayerSegments", "GetTitleData",
                                "UpdateUserData", "GetUserData", "GetAccountInfo", "GetInventory"}) {
    SCOPED_TRACE(operation);
    // The start has to rely on the account, so the failed call hits one that fetches the progress
    // and not one that the phone's files make up for.
    simulation.Wipe(phone());
    backend().FailNext(operation);
    // Started by script and given two seconds, because with a failed call the start may not reach
    // the menus that Boot waits for.
    ASSERT_TRUE(Play("phone ann \n wait 2 \n quit"));
    // The next start has no failure. It would show if the one before had uploaded an empty save
    // over the account.
    ExpectItAllBack();
  }
}

// Every call that a start and a save make, whatever the backend comes to ask for, failed in its turn.
TEST_F(SaveTest, AFailureOfEachCallOfAStartAndASaveLosesNothing) {
  EarnAndQuit();
  backend().ClearRequests();
  // A run without failures first, which lists the calls to be failed. A call added to the start
  // later is then covered without a change here.
  ASSERT_TRUE(Boot());
  LocalSaveLoad::Save();
  ASSERT_TRUE(Play("wait 2 \n quit"));
  std::vector<std::string> operations;
  for (const auto& request : backend().requests())
    if (!Contains(operations, request.operation)) operations.push_back(request.operation);
  // Without a lower limit, an empty log would let the test pass with nothing tried.
  ASSERT_GE(operations.size(), 8u);
  for (const std::string& operation : operations) {
    for (const char* way : {"quit", "kill"}) {
      SCOPED_TRACE(operation + ", " + way);
      simulation.Wipe(phone());
      // Fails one call by that name. Ending with a quit and with a kill tries both a stop that
      // lets the game save and one that does not.
      backend().FailNext(operation);
      ASSERT_TRUE(Play(Format("phone ann \n wait 4 \n {}", way)));
      ExpectItAllBack();
    }
  }
}

TEST_F(SaveTest, AnOlderPlayersDataIsBroughtUpToDate) {
  Launch();
  // Applied after the launch and before the menus, so this start already meets the old data: two
  // keys that must disappear, an old version, a negative data version, and tool levels beyond the
  // last one.
  Patch(R"({"userData": {"MatchesPlayed": "3", "RecentRestaurants": "x",
                         "Player": {"version": 0.9, "loginInfo": {"dataVersion": -5, "days": 5}, "tools": {"levels": [99, 99]}}}})");
  ASSERT_TRUE(ReachMenus());
  // The old version number makes the page about the update appear.
  EXPECT_TRUE(PatchUpdatePage::show);
  // The 5 days stored with the negative data version are not carried over.
  EXPECT_EQ(Save().player.loginInfo.days, 0);
  // Level 99 is brought below the number of configurations that a tool has.
  EXPECT_LT(Design().toolsList[1]->upgradeLevel, ToolData::kConfigCount);
  EXPECT_FALSE(Account()["userData"].Has("MatchesPlayed") || Account()["userData"].Has("RecentRestaurants"));
}

TEST_F(SaveTest, TheResetErasesEverythingEverywhereAndQuits) {
  EarnAndQuit();
  Patch(R"({"gems": 30, "grant": {"Any": {"CP0100": 3}}})");
  // With the item above that makes 48 kinds in the account, so the reset has a long list to revoke
  // and not just a single item.
  for (int i = 0; i < 47; ++i) Patch(Format(R"({{"grant": {{"Any": {{"XX{}": 1}}}}}})", i));
  ASSERT_TRUE(Boot());
  LocalSaveLoad::staticSaveLoad->ResetAndReload();
  // The reset ends the game by itself, so the test waits for the phone to stop and does not quit
  // it.
  ASSERT_TRUE(simulation.WaitUntil([&] { return !phone().running(); }, 5));
  Settle();

  // The fallback of -1 makes a missing balance fail; only a real 0 passes.
  EXPECT_EQ(Account()["gems"].AsInt(-1), 0);
  EXPECT_EQ(Account()["items"].size(), 0u);
  // Here the fallback is true, so the flag must have been written as false and not merely be
  // absent.
  EXPECT_FALSE(Account()["userData"]["Player"]["meta_doneTutorial"].AsBool(true));
  // Marks the tutorial as done again before the start, as the reset has cleared that too.
  Patch(R"({"userData": {"Player": {"meta_doneTutorial": true}}})");
  ASSERT_TRUE(Boot());
  // Equal to the text taken before Earn, so no part of what it changed and Progress shows is left,
  // on the phone or in the account.
  EXPECT_EQ(Progress(), fresh);
  EXPECT_EQ(Save().saveVersion, 1.2f);
}

}  // namespace
}  // namespace potluck
