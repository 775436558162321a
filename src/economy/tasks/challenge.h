#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/tasks/challenge_state.h"
#include "engine/core/event.h"
#include "engine/core/sprite.h"
#include "engine/data/asset.h"

namespace potluck {

class LevelData;
class ThemeData;
class ToolData;
enum class GameMode;

enum class ChallengeType {
  PlayerLevel,
  UseTool,
  LevelCompletion,
  ModeFinished,
  CosmeticsUnlocked,
  UpgradeTools,
  MaxTool,
  PurchasedFromMarket,
  PlayerCountInSolo,
  PlayerCountInParty,
  PlayerCountInOnline,
  Tutorial,
  AdsWatched,
};

// One goal of a task, and its reward. The one quantity serves every kind that is granted.
struct ChallengeStep {
  int stepGoal = 0;
  bool complete = false;
  bool grantSoftCurrency = false, grantHardCurrency = false, grantItem = false;
  std::string itemID;
  int rewardQuantity = 0;
  Sprite rewardImage;
};

// A task: a row of rising goals for a counter that is kept elsewhere.
class Challenge : public Asset {
 public:
  enum class LevelTier { One, Two, Three };
  enum class PlayerCount { One, Two, Three, Four, Five, Six };

  static inline StaticEvent<Challenge&> OnChallengeCompleted;  // after every collected step: see `collectedStep`
  static inline StaticEvent<> OnChallengeProgressUpdated;

  ChallengeType typeOfChallenge = ChallengeType::PlayerLevel;
  // What is counted; each type reads its own.
  ToolData* tool = nullptr;
  ThemeData* theme = nullptr;
  LevelTier levelTier = LevelTier::One;
  GameMode gameMode{};
  ToolData* maxTool = nullptr;
  ToolData* upgradeTool = nullptr;
  PlayerCount playerCountSolo{}, playerCountParty{}, playerCountOnline{};
  // The first two are terms under "Task/".
  std::string challengeTitle, challengeUnit, description;
  FIELDS(typeOfChallenge, tool, theme, levelTier, gameMode, maxTool, upgradeTool, playerCountSolo, playerCountParty,
         playerCountOnline, challengeTitle, challengeUnit, description)

  LevelData* level = nullptr;        // the theme's, at `levelTier`
  std::vector<ChallengeStep> steps;  // from the title data

  ChallengeState state = ChallengeState::InProgress;
  bool complete = false;
  int currentStep = 0;
  int collectedStep = -1;  // the last one collected in this run
  int playerProgress = 0;

  std::string locType() const;
  std::string locTitle() const;
  std::string locDesc() const;
  std::string locUnit() const;

  const ChallengeStep* StepAt(int stepId) const;
  bool HasReward(int stepId) const;
  bool HasReward() const { return HasReward(currentStep); }

  // Reads the counter, and from it the state and the step.
  void UpdatePlayerProgress();
  void CollectReward();
  void Reset();

  void OnValidate() override;

 private:
  std::optional<int> ReadCounter() const;  // none when the task names nothing that is counted
  void UpdateState();
  void Advance();
};

}  // namespace potluck
