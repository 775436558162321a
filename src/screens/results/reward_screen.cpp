/*
 * Turns the final score of a match into stars, saved records and a reward breakdown. AssignAmounts
 * has to run first, since it fills rankRewards, whose rows are later added up as far as the star
 * count. AssignStarCount then works in a fixed order: stars, records, star rewards, the booster
 * share of those, and finally the announcements. The match itself is read from the shared
 * LevelController.
 */
#include "screens/results/reward_screen.h"

#include <algorithm>

#include "economy/items/consumables_db.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/results/match_stars.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

// Empty slots and chefs without a name are left out.
int NamedChefCount() {
  const auto isNamed = [](const PhotonAIPlayer* chef) { return chef && !chef->thisPlayerName.empty(); };
  return static_cast<int>(std::ranges::count_if(NM::instance->aiSlots, isNamed));
}

LevelRewardData ColumnOfMode(const GameModeRewardData& row) {
  switch (NM::CurrentMode()) {
    case GameMode::Solo: return row.solo;
    case GameMode::Party: return row.party;
    case GameMode::Online: return row.online;
    // A mode without a column still yields an empty row, so that a row's index stays equal to its
    // number of stars.
    default: return {};
  }
}

bool IsRunning(const MissionData& slot) { return slot.active && slot.mission; }

std::string MatchId() {
  if (NM::isSolo()) return "Solo Room";
  return NM::instance->RoomName().empty() ? "Unknown" : NM::instance->RoomName();
}

}  // namespace

// A seated AI chef is a lobby player too, and so counts twice.
void RewardScreen::AssignAmounts() {
  // Cleared before the check, so a level without player sets leaves no rows from an earlier match
  // and earns nothing by stars.
  rankRewards.clear();
  const LevelData::PlayerSets* sets = PlayerSetsFor(GM::instance->selectedLevel, LobbyHeadCount() + NamedChefCount());
  if (!sets) return;
  for (const GameModeRewardData& row : sets->bonusRewardAccordingToStar) rankRewards.push_back(ColumnOfMode(row));
}

void RewardScreen::AssignStarCount() {
  const LevelData* level = LevelController::instance ? LevelController::instance->currentLevel : nullptr;
  if (!level) return Log::Error("Found no Level controller or level data in reward screen!");
  CountStars();
  // A tutorial has its star fields set by now, but it records no score and announces no rewards.
  if (NM::isTutor()) return;

  AssignHighScores();
  // Starts again from zero, because the counting steps below add to these fields and would
  // otherwise carry over the previous match.
  rewardsData = {.goldStarCount = goldStarCount,
                 .amberStarCount = amberStarCount,
                 .purpleStarCount = purpleStarCount,
                 .starCount = starCount,
                 .levelName = level->locName()};
  CountStarScoreRewards();
  CountBoosterRewards();
  OnRewardsCounted(rewardsData);
  Report();
}

void RewardScreen::CountStars() {
  const LevelController& board = *LevelController::instance;
  const auto isReached = [&](int threshold) { return board.currentScore >= threshold; };
  starCount = static_cast<int>(std::ranges::count_if(ThresholdsOf(board.currentLevel), isReached));

  // Stars fill one colour before the next. With 5 stars, gold gets 3, amber gets 5 - 3 = 2, and
  // purple gets 5 - 6 = -1, clamped to 0.
  const auto ofColour = [&](int colour) {
    return std::clamp(starCount - colour * kStarsPerColour, 0, kStarsPerColour);
  };
  goldStarCount = ofColour(0);
  amberStarCount = ofColour(1);
  purpleStarCount = ofColour(2);
}

void RewardScreen::AssignHighScores() {
  const LevelController& board = *LevelController::instance;
  LevelData& level = *board.currentLevel;
  level.CompleteLevel();

  const int players = LobbyHeadCount();
  Log::Info("Current player num: {}", players);
  // Entry 0 is for one cook. A head count of 0, from a lost room, lands there too, and larger
  // groups share the last entry.
  const int entry = std::clamp(players, 1, LevelData::kPlayerCounts) - 1;
  // Stars and score are kept as separate records for each number of cooks, and neither can fall. A
  // match may raise the score without raising the stars.
  if (level.highScores[entry] < starCount) {
    level.highScores[entry] = starCount;
    level.UpdateHighScore();
  }
  level.highScoresNum[entry] = std::max(level.highScoresNum[entry], board.currentScore);

  AssignMissionScores(level);
  level.themeData->UpdateThemeStarProgression(board.intialPlayerCount);
  LocalSaveLoad::Save();
  OnScoresAssigned();
}

// The cuisine's mission collects stars of all colours, the level's only those of its own. With 5
// stars the first gains 5, while a level mission for the colour at index 1 gains the 2 amber ones.
void RewardScreen::AssignMissionScores(LevelData& level) const {
  CuisineData* cuisine = level.themeData->cuisineData;
  if (cuisine && IsRunning(cuisine->missionData)) cuisine->missionData.starsCollected += starCount;

  MissionData& slot = level.missionData;
  if (!IsRunning(slot)) return;
  const std::array byColour{goldStarCount, amberStarCount, purpleStarCount};
  slot.starsCollected += ElementOrDefault(byColour, static_cast<int>(slot.mission->starRank()));
}

void RewardScreen::CountStarScoreRewards() {
  LevelRewardData::ItemReward held;  // a match gives one kind of item: the last that its rows name
  // Two stars take rows 0, 1 and 2, as row 0 is for finishing. The range check ends the sum early
  // when there are fewer rows than stars.
  for (int star = 0; star <= starCount && InRange(rankRewards, star); ++star) {
    const LevelRewardData& row = rankRewards[star];
    rewardsData.tokenStarCount += std::max(row.softCurrency, 0);
    rewardsData.gemsAmount += std::max(row.hardCurrency, 0);
    rewardsData.experienceStarCount += std::max(row.experience, 0);

    if (row.itemReward.id.empty()) continue;
    // Rows that repeat an item add up, and a different item replaces all that was held: 1 and 2 of
    // one item followed by 1 of another leave just that last 1.
    if (row.itemReward.id == held.id) {
      held.amount += std::max(row.itemReward.amount, 0);
    } else {
      held = row.itemReward;
    }
  }
  if (held.amount <= 0) return;
  rewardsData.item = DataBase::instance->consumablesDB->returnPurchasable(held.id);
  // Without an item from the lookup the amount is zeroed too, so no count is announced for
  // nothing.
  rewardsData.itemAmount = rewardsData.item ? held.amount : 0;
}

// Has to follow the star rewards, being a percentage of them: a boost of 20 on 50 coins adds 10.
// Gems and items get no boost.
void RewardScreen::CountBoosterRewards() {
  const Modifiers& boost = GM::levelDesignData()->boostModifiers;
  rewardsData.tokenBoosters = PercentOf(boost.softCurrency, rewardsData.tokenStarCount);
  rewardsData.experienceBoosters = PercentOf(boost.exp, rewardsData.experienceStarCount);
}

void RewardScreen::Report() const {
  const LevelController& board = *LevelController::instance;
  const LevelData::PlayerSets* sets = PlayerSetsFor(board.currentLevel, LobbyHeadCount());
  OnRewardsCountedAnalytic(rewardsData, MatchId(), board.currentLevel->uniqueID, board.currentScore,
                           sets ? sets->numOrder : 0, board.currentNumRecipe, board.myDoneOrders);
}

}  // namespace potluck
