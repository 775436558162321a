/*
 * Sends in a new best score and shows the ranked entries that come back. UpdateLeaderboard makes
 * the request; the answer arrives through the event that Awake subscribes to, which rebuilds the
 * stored entries and then the lines on screen. The flags entriesRecieved and inBoard decide which
 * holders show, while lastRank feeds both the estimated rank and the percentage.
 */
#include "screens/results/leaderboard.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/localization/localization.h"
#include "match/board/level_controller.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// The name takes the place of {0} in the translated term, so a translation has to keep that mark.
// An empty name becomes NONAME.
std::string KitchenName(const std::string& player) {
  return Replace(Localization::Term("Game/Kitchen_Kitchen", "{0}'s Kitchen"), "{0}",
                 player.empty() ? "NONAME" : player);
}

}  // namespace

void LeaderboardEntryScript::ApplyEntryUI(std::string playerRanking, std::string playerRestaurantName,
                                          std::string playerScore) {
  ranking->text = std::move(playerRanking);
  restaurantName->SetPlainText(std::move(playerRestaurantName));
  score->text = std::move(playerScore);
}

void Leaderboard::Awake() {
  PlayFabData::OnLeaderboardEntriesReceieved.Add(this, &Leaderboard::OnEntriesReceived);
  scroller = entriesHolder->GetComponentInParent<ScrollView>();
  ShowHolders();
}

void Leaderboard::ShowHolders() {
  SetAllActive({leaderboardLoading}, !entriesRecieved);
  SetAllActive({leaderboardSlotsHolder}, entriesRecieved);
  SetAllActive({hasCookedHolder}, inBoard);
  SetAllActive({hasNotCookedHolder}, !inBoard);
}

void Leaderboard::UpdateLeaderboard() {
  const LevelController& board = *LevelController::instance;
  if (!board.currentLevel) return;
  playerScore->SetParameter("score", std::to_string(board.currentScore));

  // Equalling the old best counts as well. Only the master uploads; everyone else just asks for
  // the last rank.
  const bool isBest = board.currentScore >= board.currentLevel->highScoresNum[0];
  if (!isBest || !PhotonNetworkManager::isMaster()) return PlayFabData::instance->GetLastRank();
  OnHighScoreObtained();
  PlayFabData::instance->UpdatePlayerLeaderboard(board.currentScore);
}

void Leaderboard::OnEntriesReceived(const backend::LeaderboardResult& result) {
  const LevelData* level = LevelController::instance->currentLevel;
  entriesRecieved = true;
  allEntryData.clear();
  // The smaller of the two counts is used because taking a hundred from a shorter span would be
  // undefined.
  for (const auto& line : std::span(result.entries).first(std::min(Count(result.entries), kTopEntries))) {
    // A line is the player's own only if the level is also completed; otherwise it is listed like
    // anybody else's.
    const bool mine = line.playerId == *PlayFabAuthService::PlayFabId && level && level->completed;
    const Entry entry{line.position + 1, KitchenName(line.displayName), line.value, mine};
    // Dropping zero scores also keeps the divisor in EstimateRank from being zero.
    if (entry.score != 0) allEntryData.push_back(entry);
    if (!mine) continue;
    playerEntryData = entry;
    inBoard = true;
  }
  ShowHolders();
  LoadLeaderboard();
}

void Leaderboard::LoadLeaderboard() {
  entriesHolder->DestroyChildren();
  for (const Entry& entry : allEntryData) SpawnLeaderboardEntry(entry);
  const std::string ownRank = inBoard ? std::to_string(playerEntryData.ranking) : "-";
  if (playerRanking) playerRanking->text = ownRank;
  if (playerRestaurantName) playerRestaurantName->SetPlainText(playerEntryData.restaurantName);

  const int score = LevelController::instance->currentScore;
  const int rank = EstimateRank(allEntryData, score);
  Log::Info("Current Rank: {}, Last Rank: {}", rank, *lastRank);
  youBeatText->SetParameter("percent", std::to_string(PercentBeaten(rank)));
  youBeatText->object().SetActive(*lastRank > 1);  // alone on the board, there is nobody to have beaten
  currentEntry->ApplyEntryUI(ownRank, KitchenName(LocalSaveLoad::data->player.playerName), std::to_string(score));
  StartRoutine(WaitForScrolling());
}

// Expects the entries from highest to lowest. The index of the first lower score is the number of
// players ahead, ties included: against 900, 700 and 500, a score of 700 gives 2.
int Leaderboard::EstimateRank(std::span<const Entry> entries, int score) {
  if (entries.empty()) return lastRank;
  const auto beaten = std::ranges::find_if(entries, [score](const Entry& entry) { return entry.score < score; });
  if (beaten != entries.end()) return static_cast<int>(beaten - entries.begin());

  // Below the whole list, the guess slides from lastRank at score 0 to 101 at the lowest entry's
  // score. With a lowest entry of 200, a score of 100 and 501 ranked players, it is 0.5 * (101 -
  // 501) + 501 = 301.
  const float share = Clamp01(static_cast<float>(score) / static_cast<float>(entries.back().score));
  const auto last = static_cast<float>(*lastRank);
  return FloorToInt(share * (kTopEntries + 1 - last) + last);
}

// A rank of 25 among 200 gives 87.5, floored to 87. The first check covers the starting value of
// -1 and a division by zero, and the clamp holds a guess beyond lastRank at 0.
int Leaderboard::PercentBeaten(int rank) {
  if (*lastRank <= 0) return 0;
  return std::clamp(FloorToInt(100 * (1 - static_cast<float>(rank) / static_cast<float>(*lastRank))), 0, 100);
}

void Leaderboard::SpawnLeaderboardEntry(const Entry& data) {
  auto* line =
      Instantiate<LeaderboardEntryScript>(data.mine ? MyLeaderboardEntryPrefab : LeaderboardEntryPrefab, entriesHolder);
  if (data.mine) myEntryScript = line;
  line->ApplyEntryUI(std::to_string(data.ranking), data.restaurantName, std::to_string(data.score));
}

// The list may be built while the panel is still hidden, so the scroll waits until the first child
// is active.
Routine Leaderboard::WaitForScrolling() {
  co_await Until([this] { return object().GetChild(0)->activeSelf(); });
  ScrollToMine();
}

void Leaderboard::ScrollToMine() {
  if (myEntryScript) scroller->ScrollTo(myEntryScript->object());
}

}  // namespace potluck
