// The level select: best stars, the tabs, the unlock of a theme, missions and the head count of the confirmation.
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "online/rooms/client.h"
#include "screens/levels/confirm_level.h"
#include "screens/levels/level_missions.h"
#include "screens/levels/level_select_page.h"
#include "screens/levels/level_slots.h"
#include "screens/levels/theme_unlock.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "support/device_test.h"
#include "support/game_test.h"

namespace potluck {
namespace {

class LevelStarsTest : public DeviceTest {};

TEST_F(LevelStarsTest, ShowTheBestForTheHeadCountAndNothingWithoutOne) {
  struct Case {
    bool completed;
    std::array<int, LevelData::kPlayerCounts> best;
    int players;
    LevelStars expected;
  };
  const Case cases[] = {
      {true, {3, 5, 0, 0, 0, 0}, 1, {true, 3, false}},
      {true, {3, 5, 0, 0, 0, 0}, 2, {true, 5, false}},
      {true, {3, 5, 0, 0, 0, 0}, 3, {true, 0, true}},   // done, but never with three
      {false, {2, 0, 0, 0, 0, 0}, 1, {true, 2, true}},  // not completed: still new
      {true, {9, 9, 9, 9, 9, 9}, 6, {true, 9, false}},
      {true, {3, 3, 3, 3, 3, 3}, 0, {false, 0, false}},  // no room: leave the marks alone
      {true, {3, 3, 3, 3, 3, 3}, 7, {false, 0, false}},  // more than a level has results for
  };
  // The best is read at the head count less one: from {3, 5, 0, 0, 0, 0} one player gets 3 and two
  // get 5. A best of 0 or an uncompleted level counts as new, and a head count outside 1 to 6
  // leaves the result unknown.
  for (const Case& each : cases) {
    LevelData level;
    level.completed = each.completed;
    level.highScores = each.best;
    const LevelStars shown = LevelStars::Of(level, each.players);
    SCOPED_TRACE(testing::Message() << each.players << " players");
    EXPECT_EQ(shown.known, each.expected.known);
    EXPECT_EQ(shown.stars, each.expected.stars);
    EXPECT_EQ(shown.isNew, each.expected.isNew);
  }
}

class LevelMarks : public DeviceTest {};

TEST_F(LevelMarks, ShowAsManyChildrenAsAsked) {
  Object& parent = NewObject("Stars");
  for (int k = 0; k < LevelData::kStarCount; ++k) NewObject("Star", &parent);
  // The last count is there to go past the number of children, where all of them show and nothing
  // beyond them is touched.
  for (int count : {0, 4, 9, 12}) {
    ShowFirstChildren(&parent, count);
    int shown = 0;
    for (const Object* star : parent.children()) shown += star->activeSelf();
    EXPECT_EQ(shown, std::min(count, LevelData::kStarCount)) << count;
  }
}

TEST_F(LevelMarks, EnoughPlayersFollowsTheMode) {
  struct Case {
    GameMode mode;
    int players;
    std::optional<bool> enough;
  };
  const Case cases[] = {
      {GameMode::Party, 1, false}, {GameMode::Party, 2, true},        {GameMode::Online, 2, false},
      {GameMode::Online, 3, true}, {GameMode::Solo, 1, std::nullopt}, {GameMode::Tutorial, 1, std::nullopt},
  };
  for (const Case& each : cases) {
    // EnoughPlayers takes only the head count and reads the mode from the network manager, so the
    // mode must be set first. Party needs 2 and Online 3; for Solo and Tutorial the answer is
    // empty, which is not the same as false.
    PhotonNetworkManager::SetCurrentMode(each.mode);
    EXPECT_EQ(ConfirmLevel::EnoughPlayers(each.players), each.enough)
        << static_cast<int>(each.mode) << " with " << each.players;
  }
}

TEST(LevelMissions, TierWeightsPickTheFirstTierPastTheDraw) {
  Mission tiers[kMissionTiers];
  MissionData slot;
  for (Mission& each : tiers) slot.missions.push_back(&each);
  // The running sums are 0, 2, 2, 5, and the pick is the first tier whose sum exceeds the draw.
  // Draws 0 and 1 therefore give tier 1, draws 2 to 4 give tier 3, and 5 is past the total and
  // gives none. A tier of weight 0 can't be picked.
  slot.tierMissionWeight = {0, 2, 0, 3, 0, 0, 0, 0, 0};
  struct Case {
    int draw;
    int tier;  // -1 for none
  };
  for (const Case& each : {Case{0, 1}, {1, 1}, {2, 3}, {4, 3}, {5, -1}}) {
    Mission* picked = PickWeightedMission(slot, each.draw);
    EXPECT_EQ(picked, each.tier < 0 ? nullptr : &tiers[each.tier]) << each.draw;
  }
  slot.tierMissionWeight = {};
  EXPECT_EQ(PickWeightedMission(slot, 0), nullptr) << "all weights 0";
  // The draw lands on the last tier, index 8, but only three missions are left after the resize,
  // so the pick must give null instead of reading past the end of the list.
  slot.tierMissionWeight = {0, 0, 0, 0, 0, 0, 0, 0, 4};
  slot.missions.resize(3);
  EXPECT_EQ(PickWeightedMission(slot, 0), nullptr) << "a tier without its mission";
}

TEST(LevelMissions, ALevelCountsTotalHoursAndACuisineWrapsAtADay) {
  // Thirty hours tell the two formats apart: the level's text keeps all 30, while the cuisine's
  // drops the full day and shows 30 - 24 = 6. Below a day they agree, as the 187 seconds show.
  const TimeSpan thirtyHours = TimeSpan::FromHours(30);
  EXPECT_EQ(LevelCooldownText(thirtyHours), "30:00:00");
  EXPECT_EQ(CuisineCooldownText(thirtyHours), "06:00:00");
  const TimeSpan short_ = TimeSpan::FromSeconds(3 * 60 + 7);
  EXPECT_EQ(LevelCooldownText(short_), "00:03:07");
  EXPECT_EQ(CuisineCooldownText(short_), "00:03:07");
  EXPECT_EQ(LevelCooldownText(TimeSpan::FromSeconds(-65)), "00:01:05") << "past the end, as it stands";
  EXPECT_EQ(CuisineCooldownText(TimeSpan::FromSeconds(-65)), "00:00:00");
}

TEST(ThemeUnlock, TheThemePopupDropsDigitsAndHyphens) {
  EXPECT_EQ(UnlockedTheme::WithoutDigits("Sushi-2"), "Sushi");
  // The digit and the hyphen go but the space before them stays, so the letter after them still
  // stands as a word of its own.
  EXPECT_EQ(UnlockedTheme::WithoutDigits("Taco 3-B"), "Taco B");
  EXPECT_EQ(UnlockedTheme::WithoutDigits("Soup"), "Soup");
}

// The shipped levels, for a player at home.
class LevelSelectTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(PlayFile("steps/regular_at_home.sim")); }

  static LevelDesignData& Design() { return *DataBase::instance->levelDesignData; }
  static ThemeData& Theme(std::string_view editorName) {
    for (ThemeData* theme : Design().themesList) {
      if (theme->objNameEditor == editorName) return *theme;
    }
    ADD_FAILURE() << "no theme " << editorName;
    return *Design().themesList[0];
  }
};

TEST_F(LevelSelectTest, TheNextMenuOfABuildingIsDiscoveredAndTheLastIsNot) {
  const CuisineData& sushi = *Design().themesList[1]->cuisineData;
  // The size is asserted before the indexing below, and it makes index 2 the last menu, the one
  // with no next menu to discover.
  ASSERT_EQ(sushi.themeDatas.size(), 3u);
  EXPECT_EQ(ThemeDiscovered::FindDiscoveredMenu(*sushi.themeDatas[0]), sushi.themeDatas[1]);
  EXPECT_EQ(ThemeDiscovered::FindDiscoveredMenu(*sushi.themeDatas[1]), sushi.themeDatas[2]);
  EXPECT_EQ(ThemeDiscovered::FindDiscoveredMenu(*sushi.themeDatas[2]), nullptr);
}

TEST_F(LevelSelectTest, TabsOpenOnTheirPrerequisite) {
  const CuisineData& sushi = *Design().themesList[1]->cuisineData;
  ThemeData& second = *sushi.themeDatas[1];
  // The second menu must depend on a level, or there would be no prerequisite to switch between
  // open and closed.
  ASSERT_FALSE(second.levelDatas[0].unlockCondition.levelID.empty());
  LevelData& prerequisite = *Design().GetLevelDataFromID(second.levelDatas[0].unlockCondition.levelID);

  prerequisite.completed = false;
  second.forceUnlocked = false;  // as every merge of the player's data leaves the standard themes
  EXPECT_TRUE(LevelSlotHolder::IsTabOpen(second, 0)) << "the first tab is always open";
  EXPECT_FALSE(LevelSlotHolder::IsTabOpen(second, 1));
  // Either way in is enough by itself, so each is tried with the other one off: first the forced
  // unlock, then the completed prerequisite.
  second.forceUnlocked = true;
  EXPECT_TRUE(LevelSlotHolder::IsTabOpen(second, 1));
  second.forceUnlocked = false;
  prerequisite.completed = true;
  EXPECT_TRUE(LevelSlotHolder::IsTabOpen(second, 1));

  second.justDiscovered = true;
  EXPECT_TRUE(LevelSlotHolder::HasTabNotification(second));
  second.justDiscovered = false;
  second.forceUnlocked = true;
  // With justDiscovered off, only a level still locked inside an unlocked menu can raise the
  // notification here.
  second.levelDatas[2].locked = true;
  EXPECT_TRUE(LevelSlotHolder::HasTabNotification(second)) << "a level opens free";
}

TEST_F(LevelSelectTest, ThePriceShowsGemsBeforeCoins) {
  const int gem = PlayFabData::gems()->spriteSheetID;
  const int coin = PlayFabData::tokens()->spriteSheetID;
  // The price is told apart only by its sprite number, so equal numbers would let a gem price pass
  // for a coin price.
  ASSERT_NE(gem, coin);
  LevelData level;
  EXPECT_EQ(PurchaseThemeScript::PriceText(level), "");
  level.unlockCondition.coins = 500;
  EXPECT_EQ(PurchaseThemeScript::PriceText(level), Format("<sprite={}> 500", coin));
  // The 500 coins are still set, so the text shows one currency, not both, and gems win.
  level.unlockCondition.gems = 20;
  EXPECT_EQ(PurchaseThemeScript::PriceText(level), Format("<sprite={}> 20", gem));
}

// A solo room as its page makes it, with the level choice open on it.
class SoloLevelChoiceTest : public LevelSelectTest {
 protected:
  void SetUp() override {
    LevelSelectTest::SetUp();
    PhotonNetworkManager::SetCurrentMode(GameMode::Solo);
    rooms::Client& client = rooms::Client::Get();
    client.Disconnect();
    client.SetOfflineMode(true);
    PhotonNetworkManager::instance->SetRoomName(PhotonNetworkManager::myRoomName());
    client.Create(PhotonNetworkManager::instance->RoomName());
    // The local player must hold seat 0 before the state changes to Lobby and the level page
    // opens, so the setup waits for the room instead of assuming it is ready.
    ASSERT_TRUE(simulation.WaitUntil([] { return PhotonNetworkManager::IsLocalPlayer(0); }, 10));
    GM::instance->ChangeGameState(GM::GameState::Lobby);
    FindComponent<LevelSelectPage>(Search::IncludeInactive)->SelectTheme();
    simulation.Wait(1);
  }
};

TEST_F(SoloLevelChoiceTest, ATapChoosesTheLevelAndTheConfirmationShowsItsBestStars) {
  // Level ids count from 0 and the slots on the page from 1, so SU0001 is the one tapped as
  // Level2.
  LevelData& level = *Design().GetLevelDataFromID("SU0001");
  level.locked = level.lockFirstLevel = false;
  level.completed = true;
  // Different bests for one and for two players make a wrong head count visible. Together with
  // completed they also keep the New mark hidden, as a level counts as new when it has no best for
  // the head count.
  level.highScores = {2, 5, 0, 0, 0, 0};
  ASSERT_TRUE(Play("wait 1 \n tap Level-Sushi/Column/Area/Levels/Level2 \n wait 1"));
  ASSERT_EQ(GM::instance->selectedLevel, &level);
  ASSERT_TRUE(Play("expect ChosenLevel/Panel/Safe/Confirm/Enough/Play \n expect-no Confirm/About/Names/New"));
  const ConfirmLevel& confirm = *FindComponent<ConfirmLevel>(Search::IncludeInactive);
  int lit = 0;
  for (const Object* star : confirm._levelStarsParent->children()) lit += star->activeSelf();
  EXPECT_EQ(lit, 2) << "the solo best, not the two-player one";
  EXPECT_TRUE(Play("expect Confirm/Exit \n expect-no LevelSelect/Panel/Safe/Body/SelectTheme"));

  ASSERT_TRUE(Play("tap Confirm/Enough/Play \n wait 0.2"));
  // The match may already have left the lobby 0.2 after the tap, so either the ready flag or a
  // changed state proves that Play worked.
  EXPECT_TRUE(PhotonNetworkManager::localPlayer()->lobbyReady || GM::instance->gameState != GM::GameState::Lobby);
}

TEST_F(SoloLevelChoiceTest, TheHostsCancelClosesTheConfirmation) {
  ASSERT_TRUE(Play("tap Level-Sushi/Column/Area/Levels/Level1 \n wait 1 \n tap Confirm/Exit \n wait 1"));
  EXPECT_TRUE(Play("expect-no ChosenLevel/Panel/Safe/Confirm"));
  // The path check above says the panel can't be seen; this one says the confirmation's own object
  // was switched off.
  EXPECT_FALSE(FindComponent<ConfirmLevel>(Search::IncludeInactive)->object().activeSelf());
}

TEST_F(SoloLevelChoiceTest, AFinishedLevelMissionIsCollectedByTheTapThenCoolsDown) {
  LevelData& level = *Design().GetLevelDataFromID("SU0000");
  level.locked = level.lockFirstLevel = false;
  MissionData& slot = level.missionData;
  ASSERT_TRUE(slot.active && slot.mission) << "the page drew a mission for the open level";
  // An open level's tap normally chooses it; with the mission finished first, the same tap
  // collects the reward instead and leaves selectedLevel null.
  slot.FinishMission();
  // The count belongs to the save, which may already hold earlier collections, so the test
  // compares it with its value before the tap.
  const int64_t collected = LocalSaveLoad::data->player.analytic.levelMissionCollected;
  ASSERT_TRUE(Play("tap Level-Sushi/Column/Area/Levels/Level1 \n wait 1"));
  EXPECT_EQ(GM::instance->selectedLevel, nullptr) << "collected, not chosen";
  EXPECT_EQ(LocalSaveLoad::data->player.analytic.levelMissionCollected, collected + 1);
  EXPECT_FALSE(slot.active);
  // A mission without cooldown hours has nothing to count down, so the label is expected only when
  // the slot has some.
  if (slot.cooldownHours > 0) {
    EXPECT_TRUE(Play("expect Level-Sushi/Column/Area/Levels/Level1/Open/Mission/Cooldown"));
  }
}

TEST_F(SoloLevelChoiceTest, TheCuisineMissionCollectsOnceFinished) {
  CuisineData& sushi = *Design().themesList[1]->cuisineData;
  // The widget draws the mission itself, so it gets time to do so before the slot is read.
  ASSERT_TRUE(Play("wait 1"));
  MissionData& slot = sushi.missionData;
  ASSERT_TRUE(slot.active && slot.mission) << "the widget drew a mission for the cuisine on show";
  ASSERT_TRUE(Play("expect CuisineMission/Bar \n expect-no CuisineMission/Bar/Collect"));
  slot.FinishMission();
  auto& widget = *FindComponent<LobbyCuisineMission>(Search::IncludeInactive);
  // FinishMission is called on the data, so the widget is refreshed by hand to have its Collect
  // button up before the tap.
  widget.UpdateCuisineMission();
  const int64_t collected = LocalSaveLoad::data->player.analytic.themeMissionCollected;
  ASSERT_TRUE(Play("expect CuisineMission/Bar/Collect \n tap CuisineMission \n wait 1"));
  EXPECT_EQ(LocalSaveLoad::data->player.analytic.themeMissionCollected, collected + 1);
  EXPECT_FALSE(slot.active);
  EXPECT_TRUE(Play("expect-no CuisineMission/Bar"));
}

// Two phones in one party room, each with the level choice open.
class PartyLevelChoiceTest : public GameTest {
 protected:
  // The first phone hosts and its room name is carried over in a local variable for the second to
  // join by. Each phone waits for its own seat before the next step, so seat 0 is the host and
  // seat 1 the guest throughout the tests.
  void SetUp() override {
    std::string room;
    for (int seat = 0; seat < 2; ++seat) {
      ASSERT_TRUE(Play(Format("phone p{}", seat)));
      ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
      PhotonNetworkManager::SetCurrentMode(GameMode::Party);
      if (seat == 0) {
        PhotonNetworkManager::instance->HostRoom();
        room = PhotonNetworkManager::instance->RoomName();
      } else {
        PhotonNetworkManager::instance->SetRoomName(room);
        PhotonNetworkManager::instance->JoinRoomByName();
      }
      ASSERT_TRUE(simulation.WaitUntil([seat] { return PhotonNetworkManager::IsLocalPlayer(seat); }, 30));
      GM::instance->ChangeGameState(GM::GameState::Lobby);
    }
    simulation.Wait(2);
    for (int seat = 0; seat < 2; ++seat) {  // as the party page leaves them
      On(seat);
      GM::instance->roomLobby->GetComponent<UI_PageBase>()->OpenPage();
      GM::instance->onlineTopPanel->thisPage->OpenPage();
      FindComponent<LevelSelectPage>(Search::IncludeInactive)->SelectTheme();
    }
    simulation.Wait(1);
  }
  // Selects whose phone the following calls act on. GM::instance and the other statics then belong
  // to that phone, so a test must call this before it reads or taps anything for the other player.
  void On(int seat) { simulation.Select(*simulation.Find(Format("p{}", seat))); }
};

TEST_F(PartyLevelChoiceTest, AGuestIsToldTheHostChoosesAndThenGetsTheReadyButton) {
  On(1);
  ASSERT_TRUE(Play("tap Level-Sushi/Column/Area/Levels/Level1 \n wait 1"));
  EXPECT_TRUE(Play("expect HostWillSelect/Panel \n tap HostWillSelect/Panel/Safe/Card/OK \n wait 1"));
  // A guest's tap brings up only the message; the choice itself stays with the host.
  EXPECT_EQ(GM::instance->selectedLevel, nullptr);

  On(0);
  ASSERT_TRUE(Play("tap Level-Sushi/Column/Area/Levels/Level1 \n wait 2"));
  EXPECT_TRUE(Play("expect Confirm/Enough/Play \n expect Confirm/Exit \n expect-no Confirm/NotEnough"));
  On(1);
  // The guest never chose this level, so a value here proves that the host's choice crossed the
  // room.
  ASSERT_NE(GM::instance->selectedLevel, nullptr);
  EXPECT_EQ(GM::instance->selectedLevel->uniqueID, "SU0000");
  EXPECT_TRUE(Play("expect Confirm/Enough/Ready \n expect-no Confirm/Exit \n expect-no Confirm/Enough/Play"));
  ASSERT_TRUE(Play("tap Confirm/Enough/Ready \n wait 1"));
  // Only the guest has tapped Ready and the host has not pressed Play, hence one of two.
  EXPECT_TRUE(Play("expect Confirm/Enough/DoneReady \n expect \"1/2\""));
}

TEST_F(PartyLevelChoiceTest, TheStarConditionOfAMenuCountsTheBestWithTheHeadCount) {
  On(0);
  LevelSlotHolder* tacos = nullptr;
  // The search includes inactive holders, as the page of this cuisine need not be the one on show.
  for (LevelSlotHolder* holder : FindComponents<LevelSlotHolder>(Search::IncludeInactive)) {
    if (holder->cuisineData() && holder->cuisineData()->uniqueID == "TA") tacos = holder;
  }
  ASSERT_NE(tacos, nullptr);
  ThemeData& menu = *tacos->cuisineData()->themeDatas[0];
  ASSERT_TRUE(menu.locked && !menu.forceUnlocked);
  const UnlockCondition& condition = menu.levelDatas[0].unlockCondition;
  // The condition names a single level, but its stars are counted over every menu of that level's
  // building, so the levels are gathered through the cuisine.
  ThemeData& building = *GM::levelDesignData()->GetLevelDataFromID(condition.levelID)->themeData;
  std::vector<LevelData*> levels;
  for (ThemeData* each : building.cuisineData->themeDatas) {
    for (LevelData& level : each->levelDatas) levels.push_back(&level);
  }
  ASSERT_EQ(Count(levels), condition.stars) << "one star a level meets it exactly";

  struct Case {
    int solo, pair;  // best stars of every level, alone and with two
    bool lastLevelShort;
    bool met;
  };
  // With n levels and two players in the room, the first case gives exactly the n stars asked for
  // and the second n - 1, one short. The third has 3n from solo play but 0 for two, so it must
  // fail: solo stars don't count here.
  for (const Case& each : {Case{0, 1, false, true}, {0, 1, true, false}, {3, 0, false, false}}) {
    for (LevelData* level : levels) level->highScores = {each.solo, each.pair, 0, 0, 0, 0};
    // Index 1 holds the best for two players, the head count of this room.
    if (each.lastLevelShort) levels.back()->highScores[1] = 0;
    // The tab is selected again in every case, after the scores are set, so that the requirement
    // marks are worked out from the new numbers.
    tacos->SelectDifficulty(0);
    const RequirmentSlot& stars = *tacos->purchaseTheme->_requirmentSlots[2];
    EXPECT_EQ(stars.tickIcon->activeSelf(), each.met) << each.solo << " alone, " << each.pair << " with two";
  }
}

}  // namespace
}  // namespace potluck
