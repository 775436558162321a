#include "economy/cosmetics/cosmetic_data.h"
#include "online/rooms/client.h"
#include "server/services.h"
#include "services/login/play_fab_auth_service.h"
#include "services/save/local_save_load.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// A party kitchen lasts for match after match. What its room keeps for later joiners, within each member's share, is
// what the match at hand needs: once that share grew by every match's calls, until the host was refused and dropped.
class LongParty : public GameTest {
 protected:
  // A player's share, read at the same moment of each match: once the warm-up has begun.
  std::size_t ShareOf(std::string_view phone) {
    EXPECT_TRUE(Play(Format("phone {}", phone)));
    const rooms::RoomInfo* room = rooms::Client::Get().room();
    if (!room) return 0;
    return simulation.services().rooms().FindReplayShare(room->name, *PlayFabAuthService::PlayFabId).value_or(0);
  }

  // Its outfit has every face, so that the player shows faces in each match.
  void WearEveryFace(std::string_view phone) {
    ASSERT_TRUE(Play(Format("phone {}", phone)));
    const EmotionVariance* worn = LocalSaveLoad::data->currentOutLook.faceVar;
    ASSERT_TRUE(worn && worn->faceData);
    for (EmotionVariance& face : worn->faceData->variances) face.unlocked = true;
  }
};

constexpr std::string_view kChoose = R"(
phone p0
tap RoomLobby/Panel/Safe/Buttons/Enter
include close_popups.sim
tap Level-Sushi/Column/Area/Levels/Level1
include close_popups.sim
tap-if Level-Sushi/Column/Area/Levels/Level1
until ChosenLevel/Panel/Safe/Confirm/Enough/Play
phone p1
until ChosenLevel/Panel/Safe/Confirm/Enough/Ready
tap ChosenLevel/Panel/Safe/Confirm/Enough/Ready
phone p0
tap ChosenLevel/Panel/Safe/Confirm/Enough/Play
until MatchLoading/Panel
until-no MatchLoading/Panel 60
phone p1
until-no MatchLoading/Panel 60
)";

// Both ask for what their tables lack, so that the match has calls of its own.
constexpr std::string_view kCook = R"(
phone p0
include ask_automatically.sim
cook
phone p1
include ask_automatically.sim
cook
phone p0
until Podium/Buttons/Continue 300
phone p1
until Podium/Buttons/Continue 60
phone p0
include party_results.sim
phone p1
include party_results.sim
)";

TEST_F(LongParty, KeepsOnlyTheCallsOfTheMatchAtHand) {
  ASSERT_TRUE(PlaySteps(R"(
phone p0
include seasoned_player.sim
tap Home/Party
tap "Open kitchen"
until RoomLobby/Panel 30
until RoomBar/Code/Name
phone p1
include party_guest.sim
wait 2
)"));
  WearEveryFace("p1");
  std::vector<std::size_t> host, guest;
  for (int match = 0; match < 4; ++match) {
    ASSERT_TRUE(PlaySteps(kChoose)) << "match " << match;
    host.push_back(ShareOf("p0"));
    guest.push_back(ShareOf("p1"));
    ASSERT_TRUE(PlaySteps(kCook)) << "match " << match;
  }
  EXPECT_GT(host.front(), 0u);
  // Within a few bytes: the calls' numbers grow longer.
  EXPECT_THAT(host, testing::Each(testing::Lt(host.front() + 64))) << "bytes of the host's at each warm-up";
  EXPECT_THAT(guest, testing::Each(testing::Lt(guest.front() + 64))) << "bytes of the guest's at each warm-up";
  EXPECT_TRUE(Play("expect-no-errors"));
}

}  // namespace
}  // namespace potluck
