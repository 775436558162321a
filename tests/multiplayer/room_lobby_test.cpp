#include "engine/core/scenes.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "support/game_test.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;
using State = GM::GameState;

// Rooms entered the way the ways into a room enter them, with the lobby page of the real main scene.
class RoomLobbyTest : public GameTest {
 protected:
  void StartPhone(int seat) {
    ASSERT_TRUE(Play(Format("phone p{}", seat)));
    ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
  }
  void On(int seat) { simulation.Select(*simulation.Find(Format("p{}", seat))); }

  void HostSolo() {
    StartPhone(0);
    NM::SetCurrentMode(GameMode::Solo);
    rooms::Client& client = rooms::Client::Get();
    client.Disconnect();
    client.SetOfflineMode(true);
    NM::instance->SetRoomName(NM::myRoomName());
    client.Create(NM::instance->RoomName());
    ASSERT_TRUE(simulation.WaitUntil([] { return NM::IsLocalPlayer(0); }, 10));
    GM::instance->ChangeGameState(State::Lobby);
  }

  void GatherParty(int phones) {
    std::string room;
    for (int seat = 0; seat < phones; ++seat) {
      StartPhone(seat);
      NM::SetCurrentMode(GameMode::Party);
      if (seat == 0) {
        NM::instance->HostRoom();
        room = NM::instance->RoomName();
      } else {
        NM::instance->SetRoomName(room);
        NM::instance->JoinRoomByName();
      }
      ASSERT_TRUE(simulation.WaitUntil([seat] { return NM::IsLocalPlayer(seat); }, 30));
      GM::instance->ChangeGameState(State::Lobby);
    }
    simulation.Wait(2);
  }

  static RoomLobbyPage& lobby() { return *GM::instance->roomLobby; }
  static void Select(std::string_view id) {
    const LevelData& level = *GM::levelDesignData()->GetLevelDataFromID(std::string(id));
    lobby().SelectLevel(level.themeData->id, level.id);
  }
};

TEST_F(RoomLobbyTest, ASoloReadyUpLoadsTheChosenLevelOnce) {
  HostSolo();
  Select("SU0000");
  simulation.Wait(1);
  ASSERT_NE(GM::instance->selectedLevel, nullptr);
  EXPECT_EQ(GM::instance->selectedLevel->uniqueID, "SU0000");
  int loads = 0;
  RoomLobbyPage::OnAllPlayerReadyLobby.Add([&] { ++loads; });
  NM::localPlayer()->LobbyReady();
  NM::localPlayer()->LobbyReady();
  ASSERT_TRUE(simulation.WaitUntil([] { return GM::IsState(State::LevelPreparing); }, 30));
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace potluck
