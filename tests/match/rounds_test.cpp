// Whole matches, from the lobby to the score board and back, one after the other.
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "foundation/data/level_design_data.h"
#include "kitchen/table/player_table.h"
#include "match/scene_numbers.h"
#include "match_test.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

// The object itself counts, so a childless one gives 1 and a parent of two leaves gives 3.
int CountObjects(const Object& object) {
  int count = 1;
  for (const Object* child : object.children()) count += CountObjects(*child);
  return count;
}

int ObjectsOfMainScene() {
  const Object* root = Scenes::Root(kMainScene);
  return root ? CountObjects(*root) : 0;
}

bool InAnyMatch() {
  return Scenes::IsLoaded(kNetworkMatchScene) || Scenes::IsLoaded(kSoloMatchScene) ||
         Scenes::IsLoaded(kTutorialMatchScene);
}

class RoundsTest : public MatchTest {
 protected:
  // Checks the fresh warm-up, then plays the match through and goes back to the lobby on every phone.
  void PlayRound(int round) {
    SCOPED_TRACE(Format("round {}", round + 1));
    // A second match has to start from a clean board: a score, finished recipes or a started flag
    // carried over from the first would fail here, before the clock runs.
    OnEach([] {
      EXPECT_EQ(board().currentScore, 0);
      EXPECT_TRUE(board().doneRecipeList.empty());
      EXPECT_FALSE(controller().gameStarted);
    });
    StartClock();
    const int atStart = controller().currentTime;
    simulation.Wait(10);
    // A clock of the last match that still ran would take two seconds off each second.
    OnEach([&] { EXPECT_NEAR(controller().currentTime, atStart - 10, 1); });

    OnEach([this] { ASSERT_TRUE(Play("cook")); });
    ASSERT_TRUE(AllReach(State::LevelEnding, 300));
    OnEach([] { EXPECT_GE(board().currentScore, board().lastPlayerSets().scoreForStars[0]); });
    OnEach([this] { LeaveScoreBoard(); });
    // One phone still in a match scene, or not yet in the lobby state, turns the result false for
    // this try; the wait succeeds only when all phones agree in the same try.
    ASSERT_TRUE(Eventually([this] {
      bool back = true;
      OnEach([&] { back = back && !InAnyMatch() && GM::IsState(State::Lobby); });
      return back;
    }));
    simulation.Wait(4);
    OnEach([this] { ASSERT_TRUE(Play("tap-if RankUp/Panel/Safe/Card/OK \n wait 1 \n expect-no-errors")); });
  }

  void PlayTwice(std::string_view levelID) {
    PlayRound(0);
    // The baseline is taken after the first round, so objects that the first match creates once
    // and keeps are already in it, and only a change across the second round fails.
    std::vector<int> objects;
    OnEach([&] { objects.push_back(ObjectsOfMainScene()); });
    StartNextMatch(levelID);
    PlayRound(1);
    int phone = 0;
    // The index pairs each count with the one taken above, so both passes must visit the phones in
    // the same order.
    OnEach([&] { EXPECT_EQ(ObjectsOfMainScene(), objects[phone++]) << "left over in the main scene"; });
  }
};

TEST_F(RoundsTest, TwoSoloMatchesInARow) {
  StartSolo();
  PlayTwice("SU0000");
}

TEST_F(RoundsTest, TwoPartyMatchesInARow) {
  StartParty(2);
  PlayTwice("SU0000");
}

TEST_F(RoundsTest, TheTutorialAndThenTwoSoloMatches) {
  ASSERT_TRUE(Play("phone p0 \n until 'Local Slot 0' 60 \n cook \n until Continue 180 \n wait 2 \n tap Continue"));
  ASSERT_TRUE(Eventually([] { return !InAnyMatch(); }, 30));
  EXPECT_EQ(GameControllerBase::instance, nullptr);
  ASSERT_TRUE(Play(R"(until First_SoloHint/Finger 30
                      wait 1
                      tap First_SoloHint/Finger
                      until Confirm/Enough/Play 20
                      wait 1
                      tap Confirm/Enough/Play
                      until WarmUp 30)"));
  // The script above led into this match without StartSolo, so the number of phones is set by
  // hand.
  phones_ = 1;
  CloseTips();
  PlayTwice("SU0000");
}

}  // namespace
}  // namespace potluck
