#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class Challenge;
class ChallengeUI;
class ChallengeUpdater;
class FeatureLocker;

// The tasks page. It sorts its rows whenever it is enabled.
class Challenges : public Component {
 public:
  // Set by the scene.
  Ref<FeatureLocker> homeScreenNotification;
  Ref<Object> careerChallengeHolder;
  Template challengePrefab;  // carries a ChallengeUI
  Ref<ChallengeUpdater> updater;

  // Makes the rows the first time, and refreshes them after that.
  void InitaliseTasksAndChallenges();
  void UpdateAllChallenges();

  // The badge: asked for at any time, worked out once at the end of the frame.
  void UpdateHomeNotification();
  void RefreshHomeNotificcation();

 private:
  void OnEnable() override;
  void Listen();
  void MakeRows();
  void MakeRow(Challenge* task);
  void ReorderRows();

  std::vector<Ref<ChallengeUI>> challengeObjs;  // in the order of making
  std::vector<Challenge*> allChallengesActive;
  bool initialised = false;
  bool listening_ = false;
};

// Refreshes the tasks' badge for the page, which is inactive most of the time.
class ChallengeUpdater : public Component {
 public:
  Ref<Challenges> challenges;
  bool tryUpdateHomeNoti = false;

 private:
  void OnEnable() override { StartRoutine(RefreshAtFrameEnds()); }
  Routine RefreshAtFrameEnds();
};

}  // namespace potluck
