/*
 * Builds the page's rows from the task groups, refreshes them on game events and orders them for
 * display. Enabling the page refreshes before it sorts, since the sort reads the fill and state
 * that the refresh has set. Events only raise a flag for the badge, and the updater's routine
 * works it out from the tasks themselves, not from the rows.
 */
#include "economy/tasks/challenges.h"

#include <algorithm>

#include "economy/currencies/experience.h"
#include "economy/items/inventory_manager.h"
#include "economy/items/purchasable.h"
#include "economy/locks/feature_locker.h"
#include "economy/tasks/challenge.h"
#include "economy/tasks/challenge_db.h"
#include "economy/tasks/challenge_ui.h"
#include "engine/ui/image.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_data.h"
#include "foundation/data/tool_data.h"

namespace potluck {

void Challenges::OnEnable() {
  std::erase(challengeObjs, nullptr);
  // With no row left alive the page counts as new, so the next call makes the rows again instead
  // of refreshing none.
  if (challengeObjs.empty()) initialised = false;
  InitaliseTasksAndChallenges();
  ReorderRows();
}

void Challenges::InitaliseTasksAndChallenges() {
  if (std::exchange(initialised, true)) {
    UpdateAllChallenges();
  } else {
    Listen();
    MakeRows();
  }
  UpdateHomeNotification();
}

void Challenges::Listen() {
  // Kept apart from `initialised`, which can be cleared: making the rows again must not add the
  // handlers a second time.
  if (std::exchange(listening_, true)) return;
  Experience::OnPlayerLevelUp.Add(this, &Challenges::UpdateAllChallenges);
  Purchasable::OnCouponSpent.Add(this, &Challenges::UpdateAllChallenges);
  ToolData::OnToolUpgraded.Add(this, &Challenges::UpdateAllChallenges);
  InventoryManager::OnInventoryUpdated.Add(this, &Challenges::UpdateAllChallenges);
  Challenge::OnChallengeCompleted.Add(this, &Challenges::UpdateHomeNotification);
  Challenge::OnChallengeProgressUpdated.Add(this, &Challenges::UpdateHomeNotification);
}

void Challenges::MakeRows() {
  const ChallengeGroups& groups = DataBase::instance->challengeDB->challengeGroups;
  // All() leaves out nulls, so the badge check can read every task without testing it.
  allChallengesActive = groups.All();
  careerChallengeHolder->DestroyChildren();

  for (Challenge* task : groups.adsWatched) MakeRow(task);
  for (const auto* group :
       {&groups.tutorial, &groups.levelling, &groups.cosmeticsUnlocked, &groups.purchasedFromMarket}) {
    // Only the last task of each of these groups gets a row. The test matters because back() needs
    // a non-empty vector.
    if (!group->empty()) MakeRow(group->back());
  }
  for (Challenge* task : groups.modeCompletion) {
    if (!task) continue;
    task->UpdatePlayerProgress();
    if (task->level && !task->level->locked) MakeRow(task);
  }
  for (const auto* group : {&groups.playerCount, &groups.toolsUse, &groups.upgradeTools}) {
    for (Challenge* task : *group) MakeRow(task);
  }
  // Locked levels get a row too, which ChallengeUI hides until the unlock; the mode tasks above
  // are filtered here instead.
  for (Challenge* task : groups.levelCompletion) {
    if (task && task->level) MakeRow(task);
  }
}

void Challenges::MakeRow(Challenge* task) {
  ChallengeUI* row = task ? Instantiate<ChallengeUI>(challengePrefab, careerChallengeHolder) : nullptr;
  if (!row) return;
  row->ApplyChallenge(*task);
  challengeObjs.push_back(row);
}

void Challenges::UpdateAllChallenges() {
  for (ChallengeUI* row : challengeObjs) {
    if (row) row->UpdateChallenge();
  }
}

// Ready rows first, then those in progress, fullest first, and completed ones last.
void Challenges::ReorderRows() {
  const auto fillOf = [](const ChallengeUI* row) { return row->fill->fillAmount; };
  std::vector<ChallengeUI*> inProgress;  // equal fills keep their order
  for (ChallengeUI* row : challengeObjs) {
    if (row->challenge->state != ChallengeState::InProgress) continue;
    // Inserts before the first row with a smaller fill, so 0.2, 0.9, 0.5 become 0.9, 0.5, 0.2.
    inProgress.insert(std::ranges::upper_bound(inProgress, fillOf(row), std::greater(), fillOf), row);
  }
  for (ChallengeUI* row : inProgress) row->object().SetAsLastSibling();

  for (ChallengeUI* row : challengeObjs) {
    // Each ready row goes in front of the one moved before it, so ready rows end in reverse order
    // of making.
    if (row->challenge->state == ChallengeState::ReadyToCollect) row->object().SetAsFirstSibling();
    if (row->challenge->state == ChallengeState::Completed) row->object().SetAsLastSibling();
  }
}

void Challenges::UpdateHomeNotification() { updater->tryUpdateHomeNoti = true; }

void Challenges::RefreshHomeNotificcation() {
  if (!homeScreenNotification) return;
  homeScreenNotification->SetNotification(std::ranges::any_of(
      allChallengesActive, [](const Challenge* task) { return task->state == ChallengeState::ReadyToCollect; }));
}

Routine ChallengeUpdater::RefreshAtFrameEnds() {
  while (true) {
    co_await EndOfFrame();
    // The flag is cleared before the refresh, so a request made during it is kept for the next
    // frame.
    if (std::exchange(tryUpdateHomeNoti, false) && challenges) challenges->RefreshHomeNotificcation();
  }
}

}  // namespace potluck
