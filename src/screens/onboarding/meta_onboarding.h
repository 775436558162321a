#pragma once

#include <string>

#include "engine/core/core.h"
#include "foundation/common/clock.h"
#include "foundation/common/del.h"

namespace potluck {

class Button;
class Challenges;
class OnlineConnectivityButton;
class SelectionBar;
class ThemeLevelSelectBuilder;
class ToTargetPosition;
class UIController;
class UI_PageBase;

// Walks a new player through the menus. It decides when each step starts and ends; the scene shows the steps.
//
// The main chain is the tutorial, then a first solo match and a first visit of the wardrobe, in either order. Beside
// it, each game mode is introduced once. Progress lives in the save: an interrupted step is begun again.
class MetaOnboarding : public Component {
 public:
  // What ends a step: any of the three sources.
  struct MetaListener {
    int step = 0;  // for analytics, like the text
    std::string stepText = {};
    Ref<UIController> targetOnShow = {};
    Ref<UIController> targetOnHide = {};
    Ref<Button> targetButton = {};
  };

  // Follows its target. The ButtonInvolk beside it presses the target's button.
  using Pointer = Ref<ToTargetPosition>;
  using MetaStep = StaticEvent<int, const std::string&>;

  static inline MetaStep OnMetaStepAnalytics;  // a finished step's number and text
  static inline Del::NoArg OnMetaOnBoardingCheckDone;

  // Set by the scene.
  bool debugMode = true;
  MetaListener tutorialDoneListener, customiseDoneListener, soloGameDoneListener;
  MetaListener firstTimePartyGameListener, firstTimeOnlineGameListener;

  Hook meta_FTUE, meta_DoneFTUE;  // the first solo match is due; it has been started
  Hook meta_TeachCustomise, meta_DoneTutorial, meta_EndOnboarding;
  Hook meta_PlaySolo, meta_UnlockLevel, meta_SelectLevel, meta_HostOnlineRoom;
  Hook meta_first_show_party_panel, meta_first_show_online_panel;
  Hook meta_open_solo_panel, meta_open_party_panel, meta_open_online_panel;

  Ref<Challenges> taskManager;
  Pointer taskFingerFollow, taskButtonFollow;

  Ref<UI_PageBase> cosmeticPage;
  Ref<SelectionBar> headSelectionBar;
  Pointer cosmeticHeadFingerFollow, cosmeticButtonFollow;

  Ref<OnlineConnectivityButton> onlineLobby;
  Ref<UI_PageBase> onlinePage, soloPage, unlockLevelPanel;
  Ref<Button> cancelButton;
  Ref<ThemeLevelSelectBuilder> themeLevelBuiler;
  Pointer unlockThemeFingerFollowOnline, unlockThemeButtonFollowOnline;
  Pointer selectThemeFingerFollowOnline, selectThemeButtonFollowOnline;
  Pointer unlockThemeFingerFollowSolo, unlockThemeButtonFollowSolo;
  Pointer selectThemeFingerFollowSolo, selectThemeButtonFollowSolo;

  // The mode buttons.
  void CheckSoloGameMode();
  void CheckPartyGameMode();
  void CheckOnlineGameMode();

  // Steps that the scene starts. A pointer whose target is missing stays unaimed.
  void UnlockFirstLevelStep();
  void SetUpTaskCustomOnboard();
  void SetUpHostGameOnboard();
  void SetUpSoloGameOnboard();
  void HostFakeOnlineRoom();

 private:
  void Start() override;

  void StartListen(const MetaListener& listener);
  void DoneListen();
  Routine NextStep();

  Routine OnboardingCheck();
  Routine CustomizeOnBoarding();
  void CheckMetaDone();
  Routine soloMetaOnboarding();
  Routine FirstShowPartyMode();
  Routine FirstShowOnlineMode();
  Routine Introduce(const Hook* introduction, const MetaListener* listener, const Hook* open);

  void SetUpCosmeticOnboard();
  Object* LevelSlotAt(int index) const;
  void cancelMakingRoom();
  void RemoveCancelHook();
  void Note(std::string_view progress) const;

  bool nextStepReady = false;
  const MetaListener* currentListenTarget = nullptr;
  Clock timer_onborading, timer_customize;
};

}  // namespace potluck
