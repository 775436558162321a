/*
 * Tests the cheat panel and three small debugging helpers. The panel tests bring a newcomer's game
 * up first, then mostly set the panel's fields, call its methods directly and read the effect from
 * the shared game state in DataBase, GM and LocalSaveLoad. The opening gesture and the idle time
 * are played as a script instead, because they depend on taps and passing time. The helper tests
 * need no game: they build the few objects a helper refers to and look at those.
 */
#include "screens/debug/debug_panel.h"
#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/upgrade_component.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "match/gm.h"
#include "screens/debug/debug_aids.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "support/device_test.h"
#include "support/game_test.h"

namespace potluck {
namespace {

sim::Simulation::Options Development(bool on) { return {.developmentBuild = on}; }

// A newcomer on the home page, with or without a development build.
class DebugPanelTest : public GameTest {
 protected:
  // The kind of build is fixed when the fixture is constructed, before SetUp plays its first step,
  // so a test body can't change it. A fixture for the other kind derives from this one and passes
  // false.
  explicit DebugPanelTest(bool development = true) : GameTest(Development(development)) {}

  void SetUp() override {
    ASSERT_TRUE(Play("phone ann"));
    ASSERT_TRUE(PlayFile("steps/newcomer.sim"));
  }

  // Sends all the taps as one script with no waits between them, so that they count as one quick
  // series.
  [[nodiscard]] testing::AssertionResult Taps(int count) {
    std::string taps;
    for (int i = 0; i < count; ++i) taps += "tap DebugTab\n";
    return Play(taps);
  }

  // Looks the instance up on each call and dereferences it unchecked, so it may be used only where
  // a panel exists; the release test reads the pointer itself.
  DebugPanel& panel() { return *DebugPanel::instance; }
  static void Type(InputField* field, const char* text) { field->SetText(text); }
};

TEST_F(DebugPanelTest, OpensByTenQuickTapsInADevelopmentBuild) {
  ASSERT_TRUE(Taps(9));
  EXPECT_TRUE(Play("wait 0.5 \n expect-no DebugPanel/Header"));
  ASSERT_TRUE(Play("wait 10"));  // 5 s and half a second a tap: the window has closed, and counting starts again
  // Had the first nine taps still counted, this one would be the tenth and open the panel. It is
  // the first of a new series instead, and the nine that follow bring that to ten.
  ASSERT_TRUE(Taps(1));
  EXPECT_TRUE(Play("wait 0.5 \n expect-no DebugPanel/Header"));
  ASSERT_TRUE(Taps(9));
  EXPECT_TRUE(
      Play("until DebugPanel/Header \n expect-log Debug panel Enable! \n tap DebugPanel/Close \n wait 0.5 \n expect-no "
           "DebugPanel/Header"));
}

TEST_F(DebugPanelTest, GivesOnlyATypedWholeNumber) {
  SoftCurrency& coins = *DataBase::instance->coins;
  const float before = coins.amount;
  for (const char* unreadable : {"", "lots"}) {
    Type(panel().softCurrencyAmountInput, unreadable);
    panel().GiveSoftCurrency();
    EXPECT_EQ(coins.amount, before) << '"' << unreadable << '"';
  }
  Type(panel().softCurrencyAmountInput, "50");
  panel().GiveSoftCurrency();
  EXPECT_EQ(coins.amount, before + 50);
}

TEST_F(DebugPanelTest, ChoosingAKindShowsItsGiveRowAlone) {
  // Writes one digit for each give row, 1 for shown, in the fixed order coins, gems, components,
  // boosters, experience. "01000" therefore means the gems row and no other, and a second row left
  // open shows up as an extra 1.
  const auto shown = [this] {
    std::string rows;
    for (const Object* row :
         {panel().giveSoftCurrency.get(), panel().giveHardCurrency.get(), panel().giveUpgradeComponent.get(),
          panel().giveConsumableBooster.get(), panel().giveExp.get()}) {
      rows += row->activeSelf() ? '1' : '0';
    }
    return rows;
  };
  const std::pair<ItemType, const char*> cases[] = {{ItemType::Coin, "10000"},
                                                    {ItemType::Gem, "01000"},
                                                    {ItemType::UpgradeComponent, "00100"},
                                                    {ItemType::ConsumableBooster, "00010"},
                                                    {ItemType::EXP, "00001"},
                                                    {ItemType::Cosmetic, "00000"}};
  // The panel's own list is replaced by the kinds of the table in the same order, so that a
  // dropdown value is also an index into cases: value 1 is Gem and expects "01000". Cosmetic has
  // no give row, hence all zeros.
  panel().selectCurrencyList = {};
  for (const auto& [kind, _] : cases) panel().selectCurrencyList.push_back(kind);
  for (int i = 0; i < Count(cases); ++i) {
    panel().selectCurrencyDropdown->value = i;
    // The value is set on the dropdown without a tap, and the rows are read only after the game
    // has run on for a moment.
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_EQ(shown(), cases[i].second) << static_cast<int>(cases[i].first);
  }
}

TEST_F(DebugPanelTest, TheExhibitionStartsOverWhenNobodyTouchesThePhone) {
  Type(panel().exhiInput, "");
  panel().SetExhibitionMode(true);
  EXPECT_FALSE(GM::instance->exhibitionMode) << "an idle time of nothing would start over in every frame";

  Type(panel().exhiInput, "4");
  panel().SetExhibitionMode(true);
  ASSERT_TRUE(GM::instance->exhibitionMode);
  // With 4 s allowed, 6 s pass here but only 3 s on either side of the tap, so nothing may be
  // logged yet. The next 3 s make 6 s since the tap, and the message must come.
  ASSERT_TRUE(Play("wait 3 \n tap Wardrobe \n wait 3"));  // a touch starts the idle time again
  for (const LogEntry& entry : phone().TakeLog()) EXPECT_FALSE(HasText(entry.text, "ExhibitionMode")) << entry.text;
  EXPECT_TRUE(Play("wait 3 \n expect-log ExhibitionMode: No action in 4s"));
}

TEST_F(DebugPanelTest, UnlockingAllLevelsASecondTimeOnlyRemembersIt) {
  int unlocks = 0;
  DebugPanel::OnAllLevelsUnlocked.Add(&panel(), [&unlocks] { ++unlocks; });
  // The switch goes on twice but the listener may run only once, while both flags must still end
  // up on after the last call.
  panel().SetUnlockAllLevels(true);
  panel().SetUnlockAllLevels(false);
  panel().SetUnlockAllLevels(true);
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(*DebugPanel::allLevelMode);
  EXPECT_TRUE(GM::instance->temporaryUnlockAllLevels);
}

TEST_F(DebugPanelTest, EachGiveRowGivesItsKind) {
  struct Row {
    const char* kind;
    InputField* amount;
    void (DebugPanel::*give)();
    // A function and not a value, because the amount is read twice, before and after giving.
    std::function<float()> held;
  };
  DebugPanel& cheats = panel();
  const Row rows[] = {
      {"gems", cheats.hardCurrencyAmountInput, &DebugPanel::GiveHardCurrency,
       [] { return DataBase::instance->gems->amount; }},
      {"experience", cheats.expAmountInput, &DebugPanel::GiveExp, [] { return DataBase::instance->exp->amount; }},
      {"components", cheats.upgradeComponentAmountInput, &DebugPanel::GiveUpgradeComponent,
       [&] { return cheats.upgradeComponentList.at(0)->amount; }},
      {"boosters", cheats.consumableBoosterAmountInput, &DebugPanel::GiveConsumableBooster,
       [&] { return cheats.consumableBoosterList.at(0)->amount; }},
  };
  // Components and boosters are checked on the first entry of their lists, since the test picks no
  // other item beforehand.
  for (const Row& row : rows) {
    const float before = row.held();
    Type(row.amount, "3");
    (cheats.*row.give)();
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_EQ(row.held(), before + 3) << row.kind;
  }
}

TEST_F(DebugPanelTest, TheMatchAndProgressSwitchesReachTheGame) {
  GM& game = *GM::instance;
  panel().SetEditorMode(true);
  panel().SetBot(true);
  panel().TapToFinishRecipeInstantly(true);
  // SetGameDuration takes its number from the field, so the text has to be there before the call.
  Type(panel().gameDurationInput, "45");
  panel().SetGameDuration();
  panel().FinishGameNow();  // no match to finish
  EXPECT_TRUE(game.Editor && game.bot && game.tapToFinishRecipeInstantly);
  EXPECT_EQ(game.editorMode_Duration, 45);
  panel().SetEditorMode(false);
  panel().SetBot(false);
  EXPECT_FALSE(game.Editor || game.bot);

  panel().SetUnlockAllCosmetics(true);
  EXPECT_TRUE(game.temporaryUnlockAllCosmetics);
  panel().ResetAllMissionsCoolDown();
  // No game time is played between the reset and this reading, so the two can be compared to the
  // exact second: a server time of 1000000 gives 1000000 - 86400 = 913600.
  const int64_t dayAgo = PlayFabData::serverTime->AddHours(-24).unixSeconds();
  EXPECT_EQ(LocalSaveLoad::data->shopInfo.rewardBoosterChargeStart, dayAgo);
  EXPECT_EQ(LocalSaveLoad::data->shopInfo.rewardGemsChargeStart, dayAgo);
}

TEST_F(DebugPanelTest, DeletingTheFilesLeavesNoneAndARestartLoadsAgain) {
  // Without a file to begin with, the check after deleting would pass without proving anything.
  ASSERT_FALSE(phone().files.files.empty());
  panel().DeleteSavedData();
  EXPECT_TRUE(phone().files.files.empty());
  panel().RestartGame();
  ASSERT_TRUE(Play("until Home/Panel 20"));
}

class ReleaseDebugPanelTest : public DebugPanelTest {
 protected:
  ReleaseDebugPanelTest() : DebugPanelTest(false) {}
};

TEST_F(ReleaseDebugPanelTest, AReleaseWithoutCheatsHasNoPanel) {
  EXPECT_TRUE(Play("expect-no DebugTab"));
  // Either outcome counts, no panel at all or one that is not active. The null test must come
  // first, as the right side dereferences the instance.
  EXPECT_TRUE(!DebugPanel::instance || !DebugPanel::instance->object().activeInHierarchy());
}

// The import's error lines, and the quick login.
class DebugAidsTest : public DeviceTest {};

TEST_F(DebugAidsTest, ImportErrorsAreListedOneALine) {
  Text& text = NewObject("Log").AddComponent<Text>();
  DebugSync& sync = Spawn<DebugSync>([&](DebugSync& made) { made.debugLogtext = &text; });
  // This line must not turn up in the expected text, which shows that ClearLog drops what was
  // added before it.
  sync.AddErrorLog("old");
  sync.ClearLog();
  sync.AddErrorLog("Oven: no such tool");
  sync.AddErrorLog("Row 4");
  EXPECT_EQ(text.text, " - Oven: no such tool\n - Row 4\n");
}

// A slow phone brings a quick tap's press and lifting in one frame: the marker goes with the last of them.
TEST_F(DebugAidsTest, TheTouchMarkerIsOutAfterATapInOneFrame) {
  using enum PointerInput::Kind;
  Object& marker = NewObject("Marker");
  const TouchVisualiser& visualiser = Spawn<TouchVisualiser>([&](TouchVisualiser& made) { made.touchVisual = marker; });
  // Queues all the touches before a single Step, so they are handled in the same frame. The
  // marker's state carries over from one call to the next, which makes the order of the checks
  // below matter.
  const auto shownAfter = [&](std::initializer_list<PointerInput> touches) {
    for (const PointerInput& touch : touches) Input::Push(touch);
    Step();
    return marker.activeSelf();
  };
  EXPECT_TRUE(shownAfter({{Down, 0, {10, 10}}}));
  EXPECT_FALSE(shownAfter({{Up, 0, {10, 10}}}));
  EXPECT_FALSE(shownAfter({{Down, 0, {10, 10}}, {Up, 0, {10, 10}}}));
  // Down, up, down in one frame ends with the pointer pressed, so the marker stays. The check
  // after it relies on that: finger 1 lifts while the mouse pointer is still down, and must not
  // hide the marker.
  EXPECT_TRUE(
      shownAfter({{Down, kMousePointer, {10, 10}}, {Up, kMousePointer, {10, 10}}, {Down, kMousePointer, {10, 10}}}));
  EXPECT_TRUE(shownAfter({{Down, 1, {10, 10}}, {Up, 1, {10, 10}}})) << "a second finger is not followed";
  EXPECT_TRUE(visualiser.isTouching);
}

TEST_F(DebugAidsTest, TheQuickLoginSignsInWithTheTestAccountAsIfTyped) {
  InputField& email = NewObject("Email").AddComponent<InputField>();
  InputField& password = NewObject("Password").AddComponent<InputField>();
  Button& signIn = NewObject("SignIn").AddComponent<Button>();
  Object& tick = NewObject("Tick");
  std::string signedInAs;
  // Records both fields at the moment of the click, so the final check also proves that they were
  // filled in before the button was pressed.
  signIn.onClick.Wire([&] { signedInAs = email.text + " " + password.text; });
  QuarnQuickLogIn& quick = Spawn<QuarnQuickLogIn>([&](QuarnQuickLogIn& made) {
    made.email = "tester@example.com";
    made.pw = "secret";
    made.emailInput = &email;
    made.pwInput = &password;
    made.LoginButton = &signIn;
    made.tick = &tick;
  });
  // The tick is already hidden once the component has been spawned, before any login.
  EXPECT_FALSE(tick.activeSelf());
  quick.QuickLogIn();
  EXPECT_EQ(signedInAs, "tester@example.com secret");
}

}  // namespace
}  // namespace potluck
