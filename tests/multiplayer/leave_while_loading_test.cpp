#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "support/game_test.h"

namespace potluck {
namespace {

// The back key once on the match's loading page, at every tenth of a second (and its Leave, at every fifth) from the
// page's coming to past its going, by a party's host, a party's guest and an online host beside its AI chefs. At each
// moment the key either leads Home and the others are told, or it does nothing that shows and the match goes on for
// everybody; and the page never outlives its load. Once, a key shortly before the warm-up left the player on the page
// for good while the others sat paused for a chef who had stepped out: the leave came into effect only after the
// returning page, when the match had gone on into its warm-up, and so it neither called off the load nor left the
// match.
enum class Who { PartyHost, PartyGuest, OnlineHost };

struct Moment {
  Who who;
  bool byLeave;  // the page's button, not the back key
  int tenths;    // after the page came
};

std::string Describe(const testing::TestParamInfo<Moment>& info) {
  constexpr std::array kNames = {"PartyHost", "PartyGuest", "OnlineHost"};
  return Format("{}_{}_{}_{}s", kNames[static_cast<int>(info.param.who)], info.param.byLeave ? "Leave" : "Back",
                info.param.tenths / 10, info.param.tenths % 10);
}

constexpr int kSweptTenths = 110;  // the page lasts about ten seconds

std::vector<Moment> EveryMoment() {
  std::vector<Moment> moments;
  for (Who who : {Who::PartyHost, Who::PartyGuest, Who::OnlineHost}) {
    for (int tenths = 0; tenths < kSweptTenths; ++tenths) moments.push_back({who, false, tenths});
    for (int tenths = 0; tenths < kSweptTenths; tenths += 2) moments.push_back({who, true, tenths});
  }
  return moments;
}

class LeaveWhileLoading : public GameTest, public testing::WithParamInterface<Moment> {
 protected:
  bool online() const { return GetParam().who == Who::OnlineHost; }
  std::string_view leaver() const { return GetParam().who == Who::PartyGuest ? "p1" : "p0"; }
  std::string_view other() const { return GetParam().who == Who::PartyGuest ? "p0" : "p1"; }
};

constexpr std::string_view kPartyToLoading = R"(
phone p0
include seasoned_player.sim
phone p1
include seasoned_player.sim
include party_of_two.sim
phone p0
tap ChosenLevel/Panel/Safe/Confirm/Enough/Play
)";

constexpr std::string_view kOnlineToLoading = R"(
phone p0
include seasoned_player.sim
include open_online_kitchen.sim
tap ChosenLevel/Panel/Safe/Confirm/Enough/Ready
)";

TEST_P(LeaveWhileLoading, EndsHomeAndToldOrNotAtAll) {
  ASSERT_TRUE(PlaySteps(online() ? kOnlineToLoading : kPartyToLoading));
  ASSERT_TRUE(Play(Format("phone {} \n until MatchLoading/Panel/Safe/Card/Title 10", leaver())));
  if (GetParam().tenths > 0) ASSERT_TRUE(Play(Format("wait {}.{}", GetParam().tenths / 10, GetParam().tenths % 10)));
  const bool onPage = Play("expect MatchLoading/Panel/Safe/Card/Title");
  ASSERT_TRUE(Play(GetParam().byLeave ? "tap-if MatchLoading/Panel/Safe/Card/Leave" : "back"));
  // A page that outlives its load is stuck: the load takes some ten seconds from the page's coming.
  ASSERT_TRUE(Play("until-no MatchLoading/Panel/Safe/Card/Title 15"));
  if (Play("until Home/Panel/Safe/Modes/Party 10")) {
    ASSERT_TRUE(onPage || GetParam().byLeave) << "the back key in the match left it";
    ASSERT_TRUE(PlaySteps("include home_and_no_room.sim"));
    if (online()) return;
    ASSERT_TRUE(Play(Format("phone {} \n until OtherAborted/Panel/Safe/Card/Leave 30", other())));
    ASSERT_TRUE(PlaySteps("tap OtherAborted/Panel/Safe/Card/Leave \n include home_and_no_room.sim"));
    return;
  }
  // Nothing happened: the match goes on, for everybody, with nobody stepped out.
  ASSERT_TRUE(Play("wait 5 \n expect NetworkMatch/Top/TopBar \n expect-no OwnPause/Panel/Safe/Card/Title"));
  if (online()) return;
  ASSERT_TRUE(Play(
      Format("phone {} \n expect NetworkMatch/Top/TopBar \n expect-no MatchLoading/Panel/Safe/Card/Title", other())));
  ASSERT_TRUE(Play("expect-no OtherPause/Panel/Safe/Card/Leave \n expect-no OtherAborted/Panel/Safe/Card/Leave"));
}

INSTANTIATE_TEST_SUITE_P(EveryTenth, LeaveWhileLoading, testing::ValuesIn(EveryMoment()), Describe);

// A guest whose own start goes missing (here its warm-up's routines end as the call comes) stands on the loading page
// while the room warms up and plays on: within seconds of the warm-up the page ends, the game goes out of the room as
// after a lost link and starts again, and its rejoin brings the player into the match ("Welcome back!"). The page used
// to stand for a minute, and the game then started again still in the room, to a "Loading timeout". A guest that waits
// for a host whose link is cut on that page waits rightly, for as long as the host takes to be replaced (ways_out.sim).
using StuckLoadingPage = GameTest;

TEST_F(StuckLoadingPage, EndsWithinSecondsOfTheWarmUp) {
  ASSERT_TRUE(PlaySteps(kPartyToLoading));
  ASSERT_TRUE(Play("phone p1 \n until MatchLoading/Panel/Safe/Card/Title 10"));
  sim::Phone& guest = phone();
  ASSERT_TRUE(simulation.WaitUntil(
      [&] {
        simulation.Select(guest);
        return GM::IsState(GM::GameState::LevelPreparing);
      },
      30));
  GameControllerBase::instance->StopAllRoutines();
  ASSERT_TRUE(Play("expect MatchLoading/Panel/Safe/Card/Title \n until-no MatchLoading/Panel/Safe/Card/Title 8"));
  ASSERT_TRUE(Play("until OwnPause/Panel/Safe/Card/Resume 90 \n wait 3"));
  ASSERT_TRUE(Play("tap OwnPause/Panel/Safe/Card/Resume \n wait 2 \n expect NetworkMatch/Top/TopBar"));
}

}  // namespace
}  // namespace potluck
