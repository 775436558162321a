#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hosts/sim/simulation.h"
#include "match/gm.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {

// Phones that run the manager, the players, the rejoin and the watchdog against the real services, but no page and no
// match scene: the test sets the game's state itself. The phone named last is the current device.
class BareRoomTest : public testing::Test {
 protected:
  using Manager = PhotonNetworkManager;
  using GameState = GM::GameState;
  using Names = std::vector<std::string>;

  BareRoomTest();
  void TearDown() override;  // the game's own clients never send what the room server refuses

  Manager& On(const std::string& name);  // starts it, signed in and in the lobby, unless it is running
  void Host(const std::string& name, GameMode mode, const rooms::Properties& changes = {});
  void Join(const std::string& name);  // the room hosted last
  void EnterMatch(const Names& names, GameState state = GameState::LevelPlaying);
  void Wait(double seconds = 0.5) { simulation.Wait(seconds); }

  // By seat, as that phone has them: a name, "chef" or "-". Also checks that each knows its own seat.
  Names SeatsOn(const std::string& name);

  // Counts the current phone's raises of an event from now on.
  template <class... Args>
  static std::shared_ptr<int> Counter(const StaticEvent<Args...>& event) {
    auto count = std::make_shared<int>();
    event.Add([count] { ++*count; });
    return count;
  }

  sim::Simulation simulation;
  std::string roomName;

 private:
  GameMode mode_ = GameMode::Party;
};

}  // namespace potluck
