#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "foundation/common/del.h"

namespace potluck {

class ScrollView;
class Text;
namespace backend {
struct LeaderboardResult;
}

// One line of the leaderboard.
class LeaderboardEntryScript : public Component {
 public:
  Ref<Text> ranking, restaurantName, score;

  void ApplyEntryUI(std::string playerRanking, std::string playerRestaurantName, std::string playerScore);
};

// The hundred best scores of the level just played, and how many of all its players this match has beaten.
// Its first child is the panel that shows them.
class Leaderboard : public Component {
 public:
  struct Entry {
    int ranking = 0;  // from 1
    std::string restaurantName;
    int score = 0;
    bool mine = false;
  };

  static constexpr int kTopEntries = 100;
  static inline PerDevice<int> lastRank{-1};  // how many players are ranked
  static inline Del::NoArg OnHighScoreObtained;

  // Set by the scene.
  Ref<Object> hasCookedHolder, hasNotCookedHolder;  // by whether the player is among the entries
  Ref<Object> leaderboardSlotsHolder, leaderboardLoading;
  Template LeaderboardEntryPrefab, MyLeaderboardEntryPrefab;
  Ref<Object> entriesHolder;
  Ref<Text> playerRanking, playerRestaurantName;
  Ref<Text> playerScore;  // its term takes "score"
  Ref<Text> youBeatText;  // its term takes "percent"
  Ref<LeaderboardEntryScript> currentEntry;

  // Submits a new best score, and fetches the board. Call it before the match's score is recorded as the best.
  void UpdateLeaderboard();

  // How many players are ahead of the score. Below the entries it is a guess, in proportion to the lowest of them.
  static int EstimateRank(std::span<const Entry> entries, int score);
  static int PercentBeaten(int rank);

 private:
  void Awake() override;
  void OnEntriesReceived(const backend::LeaderboardResult& result);
  void LoadLeaderboard();
  void SpawnLeaderboardEntry(const Entry& data);
  void ShowHolders();
  Routine WaitForScrolling();
  void ScrollToMine();

  bool entriesRecieved = false;
  bool inBoard = false;
  std::vector<Entry> allEntryData;
  Entry playerEntryData;
  Ref<ScrollView> scroller;
  Ref<LeaderboardEntryScript> myEntryScript;
};

}  // namespace potluck
