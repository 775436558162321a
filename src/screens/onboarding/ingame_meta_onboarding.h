#pragma once

#include <string>

#include "engine/core/core.h"
#include "foundation/common/del.h"
#include "screens/onboarding/meta_onboarding.h"

namespace potluck {

class ButtonInvolk;
class PlayerTable;
class ToTargetPosition;

// Teaches two kitchen controls the first time a player meets them: the automatic requests in an online match, and
// sliding a solo table of more than four slots. Like the onboarding of the menus, it decides when a step starts and
// ends, the scene shows it, and the save remembers it.
class IngameMetaOnboarding : public Component {
 public:
  using MetaListener = MetaOnboarding::MetaListener;
  using MetaStep = MetaOnboarding::MetaStep;

  static inline MetaStep OnMetaStepAnalytics;
  static inline Del::NoArg OnMetaOnBoardingCheckDone;

  void StartIngameOnboarding();
  void FinishMetaSlidingTable();  // the player has slid the table by themselves

  // Set by the scene.
  bool debugMode = true;
  MetaListener prepDoneListener;  // ends either step
  Hook meta_AutoRequest, meta_SlidingTable;
  float metaGameDelayOpen = 0;  // seconds between the loaded save and the first step
  Ref<Object> requestPanel;     // while it is open, the player has found the requests already
  Ref<Object> slidingBLeft, slidingBRight;
  Ref<ToTargetPosition> slidingFingerFollow;
  Ref<ButtonInvolk> slidingFingerButton;
  Ref<PlayerTable> playerTable;

  bool nextStepReady = false;

 private:
  static constexpr int kSlotsInView = 4;

  void Update() override;

  Routine OnboardingCheck();
  void StartListen(const MetaListener& listener);
  void DoneListen();
  void SetUpSlidingTable();
  bool SlidingTableDue() const;
  void Note(std::string_view progress) const;

  const MetaListener* currentListenTarget = nullptr;
};

}  // namespace potluck
