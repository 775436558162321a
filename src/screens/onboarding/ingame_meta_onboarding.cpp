/*
 * Runs the in-match lessons as one coroutine, which waits for the save, then for a delay, and then
 * takes the online step or the table step as the mode calls for. Each step fires a scene hook,
 * listens for an end signal and waits on nextStepReady, which DoneListen raises. Flags in the save
 * let a lesson already learnt be skipped. Meanwhile Update keeps the sliding finger on a button
 * that shows. Both ways through end in OnMetaOnBoardingCheckDone.
 */
#include "screens/onboarding/ingame_meta_onboarding.h"

#include "engine/ui/button.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/layout/to_target_position.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/table/player_table.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

LocalSaveLoad::Player& player() { return LocalSaveLoad::data->player; }

std::vector<Hook*> SourcesOf(const IngameMetaOnboarding::MetaListener& listener) {
  std::vector<Hook*> sources;
  if (listener.targetOnShow) sources.push_back(&listener.targetOnShow->onShow);
  if (listener.targetOnHide) sources.push_back(&listener.targetOnHide->onHide);
  if (listener.targetButton) sources.push_back(&listener.targetButton->onClick);
  return sources;
}

bool IsActive(const Object* object) { return object && object->activeInHierarchy(); }

}  // namespace

void IngameMetaOnboarding::Note(std::string_view progress) const {
  if (debugMode) Log::Info("{}", progress);
}

void IngameMetaOnboarding::StartIngameOnboarding() { StartRoutine(OnboardingCheck()); }

// Called before the check reaches the table, this makes it skip the lesson. The flag changes in
// memory alone here; OnboardingCheck writes it out when it passes the table step.
void IngameMetaOnboarding::FinishMetaSlidingTable() {
  if (player().meta_doneSlidingTable) return;
  player().meta_doneSlidingTable = true;
}

void IngameMetaOnboarding::StartListen(const MetaListener& listener) {
  // The pointer is kept until the step ends, so the listener must be a member and not a temporary.
  currentListenTarget = &listener;
  for (Hook* source : SourcesOf(listener)) source->Add(this, &IngameMetaOnboarding::DoneListen);
}

void IngameMetaOnboarding::DoneListen() {
  // Clearing the target first means that a second source firing for the same step reports nothing
  // twice.
  if (const MetaListener* listener = std::exchange(currentListenTarget, nullptr)) {
    OnMetaStepAnalytics(listener->step, listener->stepText);
    for (Hook* source : SourcesOf(*listener)) source->Remove(this, &IngameMetaOnboarding::DoneListen);
  }
  nextStepReady = true;
}

// Five slots make the lesson due; four do not, since they all fit in view.
bool IngameMetaOnboarding::SlidingTableDue() const {
  return PhotonNetworkManager::isSolo() && playerTable && playerTable->numSlots() > kSlotsInView;
}

Routine IngameMetaOnboarding::OnboardingCheck() {
  Note("MetaOnboarding : Waiting for data being loaded...");
  co_await Until([] { return *LocalSaveLoad::isLoaded; });
  co_await Seconds(metaGameDelayOpen);

  if (PhotonNetworkManager::isOnline()) {
    // Must be cleared before listening starts, or a step that ended earlier would let the wait
    // below through at once.
    nextStepReady = false;
    if (player().meta_doneAutoRequest || LocalSaveLoad::data->autoRequestEnabled || IsActive(requestPanel)) {
      nextStepReady = true;
    } else {
      Note("MetaOnboarding : Waiting for autoRequest to be done...");
      meta_AutoRequest();
      StartListen(prepDoneListener);
      co_await Until([this] { return nextStepReady; });
    }
    // Set on the skipping path too, so a player who found the requests alone is not taught them in
    // a later match.
    player().meta_doneAutoRequest = true;
    LocalSaveLoad::TrySave();
    Note("MetaOnboarding : AutoRequest was done");
  }

  if (!SlidingTableDue()) {
    OnMetaOnBoardingCheckDone();
    co_return;
  }
  nextStepReady = false;
  if (player().meta_doneSlidingTable) {
    nextStepReady = true;
  } else {
    Note("MetaOnboarding : Waiting for sliding table to be done...");
    // Aimed before the hook shows the step, so that the finger has its target from the start.
    SetUpSlidingTable();
    meta_SlidingTable();
    StartListen(prepDoneListener);
    co_await Until([this] { return nextStepReady; });
  }
  player().meta_doneSlidingTable = true;
  LocalSaveLoad::TrySave();
  Note("MetaOnboarding : SlidingTable was done");
  OnMetaOnBoardingCheckDone();
}

// The finger goes to whichever slide button shows.
void IngameMetaOnboarding::SetUpSlidingTable() {
  if (!slidingFingerFollow || !slidingFingerButton) return;
  const Object* current = slidingFingerFollow->targetPosition;
  Object* chosen = nullptr;
  // A button that is already the target is passed over, so while just one shows, the calls from
  // Update change nothing.
  if (IsActive(slidingBLeft) && current != slidingBLeft) {
    chosen = slidingBLeft;
  } else if (IsActive(slidingBRight) && current != slidingBRight) {
    chosen = slidingBRight;
  }
  if (!chosen) return;
  // Finger and press move together; otherwise the finger would point at one button and press the
  // other.
  slidingFingerButton->button = chosen->GetComponentInChildren<Button>();
  slidingFingerFollow->targetPosition = chosen;
}

void IngameMetaOnboarding::Update() {
  if (PhotonNetworkManager::isSolo() && !nextStepReady && !player().meta_doneSlidingTable) SetUpSlidingTable();
}

}  // namespace potluck
