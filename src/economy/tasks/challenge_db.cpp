/*
 * Copies each task's step, state and completion flag between the catalogue and the local save
 * record. Saving, loading and gathering all tasks walk one table that pairs a live group with its
 * saved list. A task is matched only by its position in its group, so moving one within a group
 * hands its saved progress to another.
 */
#include "economy/tasks/challenge_db.h"

#include "economy/tasks/challenge.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using SavedGroups = LocalSaveLoad::ChallengeGroups;
using SavedGroup = std::vector<LocalSaveLoad::Challenge>;

// A group left out here is not saved, loaded or returned by All(). The order of the rows is also
// the order of All().
constexpr std::pair<std::vector<Challenge*> ChallengeGroups::*, SavedGroup SavedGroups::*> kGroups[] = {
    {&ChallengeGroups::tutorial, &SavedGroups::tutorial},
    {&ChallengeGroups::levelling, &SavedGroups::levelling},
    {&ChallengeGroups::levelCompletion, &SavedGroups::levelCompletion},
    {&ChallengeGroups::modeCompletion, &SavedGroups::modeCompletion},
    {&ChallengeGroups::toolsUse, &SavedGroups::toolsUse},
    {&ChallengeGroups::cosmeticsUnlocked, &SavedGroups::cosmeticsUnlocked},
    {&ChallengeGroups::upgradeTools, &SavedGroups::upgradeTools},
    {&ChallengeGroups::purchasedFromMarket, &SavedGroups::purchasedFromMarket},
    {&ChallengeGroups::playerCount, &SavedGroups::playerCount},
    {&ChallengeGroups::adsWatched, &SavedGroups::adsWatched},
};

// A missing task keeps its position, with a fresh entry.
SavedGroup SaveChallengeGroup(const std::vector<Challenge*>& group) {
  SavedGroup saved(group.size());
  for (int i = 0; i < Count(group); ++i) {
    if (group[i]) saved[i] = {group[i]->currentStep, group[i]->state, group[i]->complete};
  }
  return saved;
}

// A saved group longer than the table's has nothing to give its extra entries to; the next save writes the table's.
void LoadChallengeGroup(const std::vector<Challenge*>& group, const SavedGroup& saved) {
  // A shorter save leaves the later tasks untouched: with 3 entries for 5 tasks, only positions 0
  // to 2 are written.
  for (int i = 0; i < std::min(Count(saved), Count(group)); ++i) {
    Challenge* challenge = ElementOrDefault(group, i);
    if (!challenge) {
      Log::Error("Null Challenge from load: ");
      continue;
    }
    challenge->currentStep = saved[i].currentStep;
    challenge->state = saved[i].state;
    challenge->complete = saved[i].complete;
  }
}

}  // namespace

REGISTER_ASSET(ChallengeDB);

std::vector<Challenge*> ChallengeGroups::All() const {
  std::vector<Challenge*> all;
  for (const auto& [group, saved] : kGroups) all.insert(all.end(), (this->*group).begin(), (this->*group).end());
  // With the gaps closed, an index into this list no longer matches a position in the save.
  std::erase(all, nullptr);
  return all;
}

void ChallengeDB::SaveChallenges() const {
  SavedGroups& groups = LocalSaveLoad::data->player.challengeGroups;
  for (const auto& [group, saved] : kGroups) groups.*saved = SaveChallengeGroup(challengeGroups.*group);
}

void ChallengeDB::LoadChallenges() {
  const SavedGroups& groups = LocalSaveLoad::data->player.challengeGroups;
  for (const auto& [group, saved] : kGroups) LoadChallengeGroup(challengeGroups.*group, groups.*saved);
}

void ChallengeDB::ResetChallenges() {
  // A task found in both lists is reset twice. The null check serves the first list, as All() has
  // dropped its nulls.
  for (const auto& list : {challenges, challengeGroups.All()}) {
    for (Challenge* challenge : list) {
      if (challenge) challenge->Reset();
    }
  }
}

}  // namespace potluck
