/*
 * Plays scripted taps and presses of the back key against the running game and checks which panels
 * are open after each. The tests begin on the page that SetUp's steps lead to, and each trip away
 * from it ends in BackHome, which fails if a panel of the room or of the level choice is still
 * there. Several trips share one run of the game, so a later trip relies on the one before having
 * come home.
 */
#include "support/game_test.h"

namespace potluck {
namespace {

// The back key from every page of the menus leads home, one page at a time, with nothing of a room left behind.
class BackKeyTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("phone ann"));
    ASSERT_TRUE(PlayFile("steps/veteran.sim"));
  }

  // Presses nothing itself: the caller must already have sent the last back key or tap. The pause
  // lets a panel that is still closing go before the four checks.
  [[nodiscard]] testing::AssertionResult BackHome() {
    return Play(
        "until Home/Panel \n wait 1 \n expect-no RoomBar/Panel \n expect-no RoomLobby/Panel \n"
        "expect-no LevelSelect/Panel \n expect-no ChosenLevel/Panel/Safe/Confirm");
  }
};

TEST_F(BackKeyTest, EachHomePageClosesOnTheBackKey) {
  struct Case {
    const char* button;
    const char* page;
  };
  const Case cases[] = {
      {"Menu/Shop", "Shop/Panel"},
      {"Menu/Market", "Market/Panel"},
      {"Menu/Tools", "Tools/Panel"},
      {"Menu/Tasks", "Tasks/Panel"},
      {"Home/Panel/Safe/Mail", "MailBox/Panel"},
      {"Home/Panel/Safe/Wardrobe", "Wardrobe/Panel"},
      {"Home/Panel/Safe/Settings", "Settings/Panel"},
  };
  for (const Case& entry : cases) {
    // The page is waited for by the same path twice, first to open and then to vanish. ASSERT ends
    // the loop at the first failure, as the next button is tapped from the home page.
    ASSERT_TRUE(
        Play(Format("tap {} \n until {} \n wait 1 \n back \n until-no {}", entry.button, entry.page, entry.page)))
        << entry.page;
    ASSERT_TRUE(BackHome()) << entry.page;
  }
}

TEST_F(BackKeyTest, FromTheKitchenPickerToTheRoomAndOutOfASoloRoom) {
  // Solo opens the picker over a room that already exists, so the first press uncovers the lobby
  // and bar, and the second leaves without a question.
  ASSERT_TRUE(
      Play("tap Home/Solo \n until LevelSelect/Panel/Safe/Body/SelectTheme \n wait 2 \n back \n"
           "until-no LevelSelect/Panel \n expect RoomLobby/Panel \n expect RoomBar/Panel \n back"));
  ASSERT_TRUE(BackHome());

  // With a level chosen the key leaves the room as well.
  ASSERT_TRUE(
      Play("tap Home/Solo \n until LevelSelect/Panel/Safe/Body/SelectTheme \n wait 2 \n"
           "tap Level-Harvest/Column/Area/Levels/Level1 \n until ChosenLevel/Panel/Safe/Confirm/Enough/Play \n"
           "wait 1 \n back"));
  ASSERT_TRUE(BackHome());

  // The picker's own arrow goes back to the room too.
  ASSERT_TRUE(
      Play("tap Home/Solo \n until LevelSelect/Panel/Safe/Body/SelectTheme \n wait 2 \n"
           "tap LevelSelect/Panel/Safe/Header/Back \n until-no LevelSelect/Panel \n expect RoomBar/Panel \n"
           "tap RoomBar/Panel/Safe/Bar/Leave"));
  ASSERT_TRUE(BackHome());
}

TEST_F(BackKeyTest, APartyRoomAsksFirstAndTheKeyConfirms) {
  // The first press only raises LeaveKitchen with the room still behind it; the second one answers
  // it. Without a hosted room, the party page below closes on a single press.
  ASSERT_TRUE(
      Play("tap Home/Panel/Safe/Modes/Party \n until Party/Panel \n tap HostButton \n until RoomLobby/Panel \n"
           "wait 2 \n back \n until LeaveKitchen/Panel \n expect RoomBar/Panel \n back"));
  ASSERT_TRUE(BackHome());
  ASSERT_TRUE(Play("tap Home/Panel/Safe/Modes/Party \n until Party/Panel \n wait 1 \n back \n until-no Party/Panel"));
  ASSERT_TRUE(BackHome());
}

TEST_F(BackKeyTest, APageOpenedFromTheRoomBarClosesBeforeTheRoomIsLeft) {
  // Three presses, one layer each: picker, wardrobe, room. The expects before the last press prove
  // that closing the wardrobe did not take the room with it.
  ASSERT_TRUE(
      Play("tap Home/Solo \n until LevelSelect/Panel/Safe/Body/SelectTheme \n wait 2 \n back \n"
           "until-no LevelSelect/Panel \n tap RoomBar/Panel/Safe/Bar/Look \n until Wardrobe/Panel \n wait 1 \n"
           "back \n until-no Wardrobe/Panel \n wait 1 \n expect RoomBar/Panel \n expect RoomLobby/Panel \n back"));
  ASSERT_TRUE(BackHome());
}

}  // namespace
}  // namespace potluck
