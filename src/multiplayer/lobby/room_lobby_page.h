#pragma once

#include <string>

#include "engine/core/core.h"
#include "match/game_mode.h"
#include "online/rooms/view.h"

namespace potluck {

class CuisineData;
class LevelData;
class SnapScroller;

// The lobby of a room, in every mode: the seats, the choice of a level, the ready-up and the start of the match.
class RoomLobbyPage : public rooms::View {
 public:
  using HostSelectedLevel = StaticEvent<LevelData&>;
  // Mode, match id, "host" or "join", level id, difficulty.
  using MatchAnalytic =
      StaticEvent<GameMode, const std::string&, const std::string&, const std::string&, const std::string&>;

  static inline HostSelectedLevel OnHostSelectedLevel;
  static inline StaticEvent<> OnHostCancelSelectedLevel;
  static inline StaticEvent<> OnGuestLevelReady;
  static inline StaticEvent<> OnAllPlayerReadyLobby;  // the match scene begins to load
  static inline MatchAnalytic OnMatchStartAnalytic;
  static inline StaticEvent<int, int, int> OnStarsGranted;   // gold, amber, purple
  static inline StaticEvent<int, int, int> OnRewardGranted;  // tokens, gems, experience
  static inline StaticEvent<> OnLeftRoom;                    // just before the room is left

  // Set by the scene.
  Ref<SnapScroller> buildingScrollSnap;

  void SelectLevel(int themeID, int levelID);
  void RPCLevelSelected(int themeID, int levelID);
  void CancelConfirmLevel();
  void StartTutor();

  CuisineData* GetCurrentCuisine() const;
};

}  // namespace potluck
