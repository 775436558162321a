// Posting a score, then the number of ranked players, then the top entries. The name is taken once, at the start: the
// match scene may be gone when the answers come.
#include "foundation/data/level_data.h"
#include "match/board/level_controller.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "screens/results/leaderboard.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

// Shown as the last rank when the backend gives no usable number.
constexpr int kRankWithoutAnswer = 20000;

}  // namespace

std::string PlayFabData::GetStatisticsName() {
  // Without a match scene or a level the id is left empty, and the name still has its usual form.
  const LevelData* level = LevelController::instance ? LevelController::instance->currentLevel : nullptr;
  return Format("[*] {} ({})", level ? level->uniqueID : "", NameOf(PhotonNetworkManager::CurrentMode()));
}

void PlayFabData::UpdatePlayerLeaderboard(int value) {
  const std::string name = GetStatisticsName();
  Log::Info("Update player leader board: " + name);
  const auto goOn = [this, name] { GetLastRank(name); };
  // `goOn` serves success and failure alike, so the results still get a rank and top entries when
  // the score could not be posted. The rank is asked for only after the post has ended.
  Execute(backend::UpdateStatistic{name, value}, {this, goOn}, false, {this, goOn});
}

void PlayFabData::GetLastRank(std::string statisticName) {
  Execute(backend::GetLastRank{statisticName}, {this, &PlayFabData::OnGotLastRank, statisticName}, true);
}

void PlayFabData::OnGotLastRank(const std::string& statisticName, const backend::FunctionResult& result) {
  const std::optional<GotRankResult> answer = result.failure ? std::nullopt : FromJsonText<GotRankResult>(result.text);
  // A failed call, an unreadable text and a rank of 0 or less all end in the fallback. It is set
  // before the entries are requested, so it is in place when they arrive.
  Leaderboard::lastRank = answer && answer->rank > 0 ? answer->rank : kRankWithoutAnswer;
  if (answer) Log::Info("Got last rank: {}", answer->rank);
  GetLeaderboardTopScores(statisticName);
}

void PlayFabData::GetLeaderboardTopScores(std::string statisticName) {
  const auto onEntries = [this](const backend::LeaderboardResult& result) {
    DebugLog("LeaderboardSuccessfully obtained");
    OnLeaderboardEntriesReceieved(result);
  };
  // A failure is only reported: `OnLeaderboardEntriesReceieved` does not fire then.
  backend::Client::Get().Send(backend::GetLeaderboard{std::move(statisticName)}, {this, onEntries}, PlayFabError);
}

}  // namespace potluck
