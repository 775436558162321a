/*
 * Tracks a task made of steps, each with a goal and perhaps a reward. UpdatePlayerProgress reads
 * the counter that belongs to the task's type, compares it with the current step's goal and
 * settles the state: in progress, ready to collect or completed. CollectReward pays out the
 * current step, moves the task on, announces it and saves. Both go through Advance, which is where
 * the complete flag is set; from then on the task stays completed until Reset.
 */
#include "economy/tasks/challenge.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumables_db.h"
#include "economy/items/item_ids.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/fly_to/currency_animation.h"
#include "foundation/localization/localization.h"
#include "match/game_mode.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// In the order of ChallengeType.
constexpr const char* kTypeNames[] = {
    "PlayerLevel",         "UseTool",  "LevelCompletion",     "ModeFinished",      "CosmeticsUnlocked",
    "UpgradeTools",        "MaxTool",  "PurchasedFromMarket", "PlayerCountInSolo", "PlayerCountInParty",
    "PlayerCountInOnline", "Tutorial", "AdsWatched"};

auto& Player() { return LocalSaveLoad::data->player; }

std::optional<int> MatchesStarted(GameMode mode) {
  if (mode == GameMode::Solo) return Player().tracker.soloGamesCompleted;
  if (mode == GameMode::Party) return Player().tracker.partyGamesCompleted;
  if (mode == GameMode::Online) return Player().tracker.onlineGamesCompleted;
  return std::nullopt;
}

// None for a number of players that the mode does not have.
std::optional<int> MatchesWith(const LocalSaveLoad::TimesPlayedPlayerCount& played, Challenge::PlayerCount players,
                               int fewest, int most) {
  const int counts[] = {played.onePlayer,  played.twoPlayer,  played.threePlayer,
                        played.fourPlayer, played.fivePlayer, played.sixPlayer};
  // The enum counts from zero, so value 3 means four players and reads counts[3]. With limits 2
  // and 6, value 0 means one player and gives none. The limits must stay within 1 to 6, the size
  // of the table.
  const int number = static_cast<int>(players) + 1;
  if (number < fewest || number > most) return std::nullopt;
  return counts[number - 1];
}

// Returning nullopt_t lets a case of ReadCounter log and give no value in one statement.
std::nullopt_t MissingTool() {
  Log::Info("Tool data has not been assigned to this challenge scriptable object.");
  return std::nullopt;
}

// A step may grant coins, gems and an item together; each is given in the same rewardQuantity.
void GrantReward(const ChallengeStep& step) {
  const auto receive = [&](Currency& currency) {
    CurrencyAnimation::pause = true;
    currency.Recieve(step.rewardQuantity);
  };
  if (step.grantSoftCurrency) receive(*DataBase::instance->coins);
  if (step.grantHardCurrency) receive(*DataBase::instance->gems);
  if (!step.grantItem) return;

  // Components are recognised by the prefix of their id and added to the analytics tally besides
  // being granted.
  if (step.itemID.starts_with(item_ids::kComponent)) Player().analytic.compEarnedLobby += step.rewardQuantity;
  if (const Purchasable* item = DataBase::instance->consumablesDB->returnPurchasable(step.itemID)) {
    item->Grant(step.rewardQuantity);
  }
}

}  // namespace

REGISTER_ASSET(Challenge);

std::string Challenge::locType() const {
  const int type = static_cast<int>(typeOfChallenge);
  const std::string name = InRange(kTypeNames, type) ? kTypeNames[type] : "";
  // The type name forms the key, as in "Task/Type_UseTool", so renaming an entry of the table also
  // changes the key looked up.
  return Localization::Term(Format("Task/Type_{0}", name), name);
}

std::string Challenge::locTitle() const {
  std::string title = Localization::Term("Task/" + challengeTitle, challengeTitle);
  if (!level) return title;
  // Placeholders are filled after the translation is fetched, so a translated title may use either
  // spelling.
  return Replace(Replace(title, "{level}", level->locName()), "{LevelName}", level->locName());
}

std::string Challenge::locDesc() const { return Localization::Term("Task/" + challengeTitle + "_Desc", description); }

std::string Challenge::locUnit() const { return Localization::Term("Task/" + challengeUnit, challengeUnit); }

// Gives null for an index outside the steps, -1 included. The pointer leads into the steps vector
// and must not outlive a change to it.
const ChallengeStep* Challenge::StepAt(int stepId) const { return InRange(steps, stepId) ? &steps[stepId] : nullptr; }

bool Challenge::HasReward(int stepId) const {
  const ChallengeStep* step = StepAt(stepId);
  return step && (step->grantItem || step->grantSoftCurrency || step->grantHardCurrency);
}

void Challenge::UpdatePlayerProgress() {
  if (steps.empty()) return;  // the tasks table has not been applied
  // UpdateState indexes the steps with this value unchecked, so a negative one is raised to 0
  // first.
  currentStep = std::max(currentStep, 0);
  // With no reward to collect, the task moves on at once instead of waiting for the player.
  if (!HasReward()) Advance();
  // When the counter cannot be read, for example because no tool is assigned, the last known
  // progress stands.
  playerProgress = ReadCounter().value_or(playerProgress);
  UpdateState();

  for (ChallengeStep& step : steps) {
    if (step.grantSoftCurrency) step.rewardImage = DataBase::instance->coins->icon;
    // Gems are handled last, so their icon wins when a step grants both currencies. A step that
    // grants neither keeps its own image.
    if (step.grantHardCurrency) step.rewardImage = DataBase::instance->gems->icon;
  }
  OnChallengeProgressUpdated();
}

std::optional<int> Challenge::ReadCounter() const {
  const auto& tracker = Player().tracker;
  switch (typeOfChallenge) {
    case ChallengeType::PlayerLevel: return Player().experience.playerLevel;
    case ChallengeType::UseTool:
      if (!tool) return MissingTool();
      return tool->timesUsed;
    case ChallengeType::LevelCompletion:
      // A missing theme is only logged; the value comes from the level, as its best score, or 0
      // without one.
      if (!theme) Log::Info("ThemeData on challenge [{}] not assigned", description);
      return level ? std::ranges::max(level->highScores) : 0;
    case ChallengeType::ModeFinished: return MatchesStarted(gameMode);
    case ChallengeType::CosmeticsUnlocked: return DataBase::instance->cosmeticsDB->GetAmountOfCosmeticsUnlocked();
    case ChallengeType::UpgradeTools:
      if (!upgradeTool) return MissingTool();
      return upgradeTool->upgradeLevel;
    case ChallengeType::MaxTool:
      if (!maxTool) return MissingTool();
      // The comparison becomes 1 at the highest tool level and 0 below it, so a goal of 1 is met
      // only at the top.
      return maxTool->upgradeLevel >= DataBase::instance->levelDesignData->MaxToolLevel;
    case ChallengeType::PurchasedFromMarket: return tracker.timesPurchasedFromMarket;
    case ChallengeType::PlayerCountInSolo:
      return MatchesWith(tracker.timesPlayedPlayerCountSolo, playerCountSolo, 1, 1);
    case ChallengeType::PlayerCountInParty:
      return MatchesWith(tracker.timesPlayedPlayerCountParty, playerCountParty, 2, 6);
    case ChallengeType::PlayerCountInOnline:
      return MatchesWith(tracker.timesPlayedPlayerCountOnline, playerCountOnline, 3, 3);
    case ChallengeType::Tutorial: return Player().meta_doneTutorial;
    case ChallengeType::AdsWatched: return tracker.timesWatchedAds;
  }
  return std::nullopt;
}

void Challenge::UpdateState() {
  // The complete flag overrules the state, and a completed task is never reopened here.
  if (complete) state = ChallengeState::Completed;
  if (state == ChallengeState::Completed) return;
  // A met step is held until it is collected, even if later goals are met too. With goals 5, 10
  // and 20 and progress 12, step 0 waits first, and step 1 becomes ready after it.
  if (playerProgress >= steps[currentStep].stepGoal) {
    state = ChallengeState::ReadyToCollect;
    return;
  }

  // The step being worked on is the first whose goal lies ahead.
  state = ChallengeState::InProgress;
  // With goals 5, 10 and 20 and progress 7, step 0 is passed over and step 1 is chosen. Steps
  // without a reward are skipped, and if none qualifies currentStep stays.
  for (int i = 0; i < Count(steps); ++i) {
    if (!HasReward(i) || steps[i].stepGoal <= playerProgress) continue;
    currentStep = i;
    return;
  }
}

// Of three steps, 0 leads to 1 and 1 to 2; from 2 the index stays on the last step, still valid
// for StepAt, and the task is completed. The new step starts as in progress, and
// UpdatePlayerProgress decides whether its goal is already met.
void Challenge::Advance() {
  if (currentStep < Count(steps) - 1) {
    ++currentStep;
    state = ChallengeState::InProgress;
    return;
  }
  currentStep = Count(steps) - 1;
  state = ChallengeState::Completed;
  complete = true;
}

void Challenge::CollectReward() {
  if (complete || !InRange(steps, currentStep)) return;
  // The reference is taken before Advance changes currentStep, so the complete mark below lands on
  // the step that was paid.
  ChallengeStep& step = steps[currentStep];
  // It lives until the method returns, and so spans the grant and the save.
  const PlayFabData::Payment payment;  // another phone on the account may collect this step as well
  collectedStep = currentStep;
  GrantReward(step);
  // The reward itself may have moved the counter, so progress is read again before the step
  // changes.
  UpdatePlayerProgress();
  Advance();
  step.complete = true;
  // Raised after Advance, because the popup works out the collected step from the new position and
  // state.
  OnChallengeCompleted(*this);
  LocalSaveLoad::TrySave();
}

void Challenge::Reset() {
  // The flag must be cleared along with the state, or the next UpdateState would set Completed
  // again.
  complete = false;
  state = ChallengeState::InProgress;
  playerProgress = 0;
  currentStep = 0;
}

void Challenge::OnValidate() {
  const int tier = static_cast<int>(levelTier);
  // The level points at the theme's own entry for the tier. Without a theme, or with a tier
  // outside its list, the earlier level stays.
  if (theme && InRange(theme->levelDatas, tier)) level = &theme->levelDatas[tier];
}

}  // namespace potluck
