/*
 * Drives the menu onboarding with coroutines that fire scene hooks, listen for the end of a step
 * and record progress in the save. Two chains start together: the main one goes through the
 * tutorial and the first solo match, the other waits for the wardrobe to open. They share
 * nextStepReady and currentListenTarget, so the wardrobe chain stops the main one before it
 * listens and restarts it afterwards if the first match is still due. CheckMetaDone closes the
 * onboarding once both parts are complete. The mode buttons start separate introductions over the
 * same listening state.
 */
#include "screens/onboarding/meta_onboarding.h"

#include "economy/cosmetics/cosmetic_item_slot.h"
#include "economy/cosmetics/selection_bar.h"
#include "economy/tasks/challenges.h"
#include "engine/ui/button.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/layout/to_target_position.h"
#include "foundation/pages/ui_page_base.h"
#include "foundation/panels/ui_controller.h"
#include "foundation/sound/bgm_handler.h"
#include "multiplayer/connection/online_connectivity_button.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/levels/level_select_page.h"
#include "screens/levels/level_slots.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// Counted from zero, so this is the fifth head in the bar, and the levels below are the first and
// the second.
constexpr int kSuggestedHead = 4;
constexpr int kFirstLevel = 0;
constexpr int kSecondLevel = 1;

LocalSaveLoad::Player& player() { return LocalSaveLoad::data->player; }

// True the first time.
bool SetFlag(bool& flag) {
  // The exchange sets the flag and yields its old value, so the save is written just when the flag
  // changes.
  if (std::exchange(flag, true)) return false;
  LocalSaveLoad::TrySave();
  return true;
}

// Some pages, such as the level choice, are shown through their panel without being opened.
bool IsOpen(const UI_PageBase* page) {
  if (!page) return false;
  // The search includes inactive objects so that a hidden panel is still found; whether it shows
  // is judged on the next line.
  const auto* panel = page->GetComponentInChildren<UIController>(Search::IncludeInactive);
  return page->isOpened || (panel && panel->object().activeInHierarchy() && panel->isShow());
}

void PlayLobbyMusic() {
  if (BGM_handler* music = BGM_handler::instance) music->PlayInstance(music->lobbyBGMSFX);
}

std::vector<Hook*> SourcesOf(const MetaOnboarding::MetaListener& listener) {
  std::vector<Hook*> sources;
  if (listener.targetOnShow) sources.push_back(&listener.targetOnShow->onShow);
  if (listener.targetOnHide) sources.push_back(&listener.targetOnHide->onHide);
  if (listener.targetButton) sources.push_back(&listener.targetButton->onClick);
  return sources;
}

// Points each pointer and the button press beside it at one target. Null pointers are skipped, and
// a null target leaves the old aim in place. A pointer needs a ButtonInvolk on its own object.
void Aim(std::initializer_list<ToTargetPosition*> pointers, Object* target) {
  if (!target) return;
  for (ToTargetPosition* pointer : pointers) {
    if (!pointer) continue;
    pointer->targetPosition = target;
    pointer->GetComponent<ButtonInvolk>()->button = target->GetComponentInChildren<Button>();
  }
}

}  // namespace

void MetaOnboarding::Start() {
  // With the onboarding done the music starts here; otherwise OnboardingCheck starts it once the
  // tutorial is over.
  player().meta_doneOnbordingTutorial ? PlayLobbyMusic() : timer_onborading.Start(*this, OnboardingCheck());
  if (!player().meta_doneCharacterCustomise) timer_customize.Start(*this, CustomizeOnBoarding());
}

void MetaOnboarding::Note(std::string_view progress) const {
  if (debugMode) Log::Info("{}", progress);
}

// ---- Listening ----

void MetaOnboarding::StartListen(const MetaListener& listener) {
  currentListenTarget = &listener;
  for (Hook* source : SourcesOf(listener)) source->Add(this, &MetaOnboarding::DoneListen);
}

void MetaOnboarding::DoneListen() {
  // Taking the target out first makes the report and the unhooking happen once per step, even if a
  // second source fires.
  if (const MetaListener* listener = std::exchange(currentListenTarget, nullptr)) {
    OnMetaStepAnalytics(listener->step, listener->stepText);
    for (Hook* source : SourcesOf(*listener)) source->Remove(this, &MetaOnboarding::DoneListen);
  }
  nextStepReady = true;
  Log::Info("Done listener");
}

// Clears the flag itself, so a caller must start listening right before it: a step that ended any
// earlier would be wiped here and waited for in vain.
Routine MetaOnboarding::NextStep() {
  nextStepReady = false;
  co_await Until([this] { return nextStepReady; });
}

// ---- The main chain ----

Routine MetaOnboarding::OnboardingCheck() {
  Note("MetaOnboarding : Data loaded, Checking if tutorial was done....");
  if (!player().meta_doneTutorial) {
    Note("MetaOnboarding : Waiting for tutorial to be done...");
    StartListen(tutorialDoneListener);
    nextStepReady = false;
    // Start-up sets the flag for a player who quit between the tutorial's end and the menus.
    co_await Until([this] { return nextStepReady || player().meta_doneTutorial; });
    // When the saved flag ended the wait, the listener is still attached; this unhooks and reports
    // it. When the listener itself ended it, the target is already null and nothing is reported
    // twice.
    if (currentListenTarget == &tutorialDoneListener) DoneListen();
    SetFlag(player().meta_doneTutorial);
  }
  Note("MetaOnboarding : Tutorial was done, Checking if name was set...");
  PlayLobbyMusic();

  if (!LocalSaveLoad::IsFTUECompleted()) {
    Note("MetaOnboarding : FTUE not completed...");
    meta_FTUE();
    co_await Until(LocalSaveLoad::IsFTUECompleted);
  }
  Note("MetaOnboarding : FTUE done.");
  meta_DoneFTUE();
  CheckMetaDone();
}

Routine MetaOnboarding::CustomizeOnBoarding() {
  co_await Until([this] { return IsOpen(cosmeticPage); });
  // Both chains use the same flag and listener, so the main one must stop before this one listens,
  // or one signal would move both.
  timer_onborading.Stop();
  Note("MetaOnboarding : Character Customise stage was not done, Showing unlock Customise...");
  meta_TeachCustomise();
  StartListen(customiseDoneListener);
  nextStepReady = false;
  // The bar may fill after the page opens. If the step ends first, the slot lookup below can find
  // nothing and the pointers stay as they are.
  co_await Until([this] { return nextStepReady || !headSelectionBar->slots.empty(); });
  SetUpCosmeticOnboard();
  co_await Until([this] { return nextStepReady; });

  SetFlag(player().meta_doneCharacterCustomise);
  Note("MetaOnboarding : Character Customise stage was done.");
  // A restarted main chain begins at its top, but the saved flags carry it past what is done.
  LocalSaveLoad::IsFTUECompleted() ? CheckMetaDone() : timer_onborading.Start(*this, OnboardingCheck());
}

// Both chains come here, and the later part gets through. Match first: the main chain returns
// early as the wardrobe flag is unset, and the wardrobe chain finishes later. Wardrobe first: the
// main chain is restarted and finishes after the match.
void MetaOnboarding::CheckMetaDone() {
  Note("MetaOnboarding : Checking meta done...");
  if (!player().meta_doneCharacterCustomise || !LocalSaveLoad::IsFTUECompleted()) return;
  meta_DoneTutorial();
  // Start reads this flag to leave out the main chain from then on.
  SetFlag(player().meta_doneOnbordingTutorial);
  meta_EndOnboarding();
  RemoveCancelHook();
  OnMetaOnBoardingCheckDone();
  Note("MetaOnboarding : Done");
}

// ---- The modes' introductions ----

void MetaOnboarding::CheckSoloGameMode() {
  // The order of the two tests matters: before the first match is complete the flag is not
  // touched, so the introduction is still to come on a later press.
  if (LocalSaveLoad::IsFTUECompleted() && SetFlag(player().meta_showedGameModeSolo)) StartRoutine(soloMetaOnboarding());
  meta_open_solo_panel();
}

void MetaOnboarding::CheckPartyGameMode() {
  // The flag is saved before the introduction plays, so later presses open the panel directly even
  // if that first showing was broken off.
  if (!SetFlag(player().meta_showedGameModeParty)) return meta_open_party_panel();
  StartRoutine(FirstShowPartyMode());
}

void MetaOnboarding::CheckOnlineGameMode() {
  if (!SetFlag(player().meta_showedGameModeOnline)) return meta_open_online_panel();
  StartRoutine(FirstShowOnlineMode());
}

Routine MetaOnboarding::soloMetaOnboarding() {
  Note("MetaOnboarding : Waiting for data being loaded...");
  co_await Until([] { return *LocalSaveLoad::isLoaded; });
  Note("MetaOnboarding : Data loaded, Checking if tutorial was done....");
  if (!player().meta_donePlaySolo) {
    Note("MetaOnboarding : Play solo was not done, Showing Play solo page...");
    co_await Until([this] { return IsOpen(soloPage); });
    meta_PlaySolo();
    // Aimed once the page is open and before listening, so the pointers have their level when the
    // player acts.
    SetUpSoloGameOnboard();
    StartListen(soloGameDoneListener);
    co_await NextStep();
  }
  SetFlag(player().meta_donePlaySolo);
  Note("MetaOnboarding : Play solo was done");
  RemoveCancelHook();
}

Routine MetaOnboarding::FirstShowPartyMode() {
  return Introduce(&meta_first_show_party_panel, &firstTimePartyGameListener, &meta_open_party_panel);
}

Routine MetaOnboarding::FirstShowOnlineMode() {
  return Introduce(&meta_first_show_online_panel, &firstTimeOnlineGameListener, &meta_open_online_panel);
}

// Plays a mode's introduction, waits for its listener and then opens the real panel. The arguments
// are pointers to members because they are used again after the wait.
Routine MetaOnboarding::Introduce(const Hook* introduction, const MetaListener* listener, const Hook* open) {
  (*introduction)();
  StartListen(*listener);
  co_await NextStep();
  (*open)();
}

void MetaOnboarding::UnlockFirstLevelStep() {
  // CheckSoloGameMode sets this flag, so the unlocking step is shown until the solo introduction
  // has begun, and the selecting step after it.
  player().meta_showedGameModeSolo ? meta_SelectLevel() : meta_UnlockLevel();
}

void MetaOnboarding::HostFakeOnlineRoom() { PhotonNetworkManager::instance->StartFakeRoom(); }

void MetaOnboarding::cancelMakingRoom() {
  // The lobby is brought up first if its page is not open, so that the hosting step fired last has
  // it to work with.
  if (!IsOpen(onlinePage)) onlineLobby->OnInternetConnected();
  if (unlockLevelPanel) unlockLevelPanel->ClosePage();
  meta_HostOnlineRoom();
}

void MetaOnboarding::RemoveCancelHook() {
  if (cancelButton) cancelButton->onClick.Remove(this, &MetaOnboarding::cancelMakingRoom);
}

// ---- Pointers ----

void MetaOnboarding::SetUpCosmeticOnboard() {
  Log::Info("<color=red>SetupCosmetic: </color> The head selection bar is more than 4");
  // With fewer than five heads the lookup gives null and nothing is aimed.
  const cosmeticItemSlot* slot = ElementOrDefault(headSelectionBar->slots, kSuggestedHead);
  if (slot) Aim({cosmeticButtonFollow, cosmeticHeadFingerFollow}, slot->input);
}

void MetaOnboarding::SetUpTaskCustomOnboard() {
  Aim({taskButtonFollow, taskFingerFollow}, ElementOrDefault(taskManager->careerChallengeHolder->children(), 0));
}

void MetaOnboarding::SetUpSoloGameOnboard() {
  Aim({unlockThemeFingerFollowSolo, unlockThemeButtonFollowSolo, selectThemeFingerFollowSolo,
       selectThemeButtonFollowSolo},
      LevelSlotAt(kSecondLevel));
}

void MetaOnboarding::SetUpHostGameOnboard() {
  Aim({unlockThemeFingerFollowOnline, unlockThemeButtonFollowOnline, selectThemeFingerFollowOnline,
       selectThemeButtonFollowOnline},
      LevelSlotAt(kFirstLevel));
  // Removed before it is added, so that setting up twice still leaves one handler on the cancel
  // button.
  RemoveCancelHook();
  if (cancelButton) cancelButton->onClick.Add(this, &MetaOnboarding::cancelMakingRoom);
}

Object* MetaOnboarding::LevelSlotAt(int index) const {
  // A missing builder or slot becomes null, which Aim takes as leave the pointers alone.
  const LevelSlot* slot = themeLevelBuiler ? themeLevelBuiler->GetLevelSlotAtIndex(index) : nullptr;
  return slot ? &slot->object() : nullptr;
}

}  // namespace potluck
