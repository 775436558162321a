#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "match/board/level_controller.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "support/game_test.h"

namespace potluck {

// Matches on simulated phones. The phone "p0" sits in seat 0 and hosts, "p1" in seat 1, and so on.
//
// A table is written as its slots: "Board+Salmon, -, #Salmon Nigiri, Rice" is a board with a salmon on it, a free slot,
// an order and loose rice.
class MatchTest : public GameTest {
 protected:
  using State = GM::GameState;

  explicit MatchTest(uint64_t seed = 1) : GameTest({.seed = seed}) {}

  // Each ends in the warm-up, with the tips closed.
  void StartSolo(std::string_view levelID = "SU0000");
  void StartParty(int phones, std::string_view levelID = "SU0000");
  void StartNextMatch(std::string_view levelID = "SU0000");
  // The host of an online room, beside the two AI chefs who join it.
  void StartOnline(std::string_view levelID = "SU0000");

  void GatherParty(int phones);
  void LoadMatch(std::string_view levelID = "SU0000");
  void SelectLevel(std::string_view levelID);
  void ReadyUp();
  void StartClock();
  void CloseTips();
  // On the current phone, from the score board of a match that has ended, past its rewards, back to the lobby.
  void LeaveScoreBoard();

  // The current phone.
  void On(int seat);
  void OnEach(const std::function<void()>& action);  // that is running
  static LevelController& board() { return *LevelController::instance; }
  static GameControllerBase& controller() { return *GameControllerBase::instance; }

  [[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 30);
  [[nodiscard]] bool AllReach(State state, double seconds = 30);

  // Tables.
  void EmptyKitchen();  // and no refills
  void Lay(int seat, std::string_view table);
  static std::string Table(int seat);
  static std::string Kitchen();
  void ExpectKitchensAgree();
  void DragSlot(int from, int to);
  void DragToChef(int from, int seat);  // without waiting for the gesture

  int phones_ = 0;

 private:
  void StartReturningPlayer(int seat);
};

}  // namespace potluck
