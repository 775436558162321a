/*
 * Drives a loading page from events: the room events choose which content appears, StartLoadingBar
 * starts a timed routine that moves the bar in random steps, and OnGamePrep stops that routine and
 * fills the bar. Between those two calls isLoading is true, and only then does Update refresh the
 * connection markers.
 */
#include "screens/loading/loading_game_ui.h"

#include "engine/core/device.h"
#include "engine/ui/image.h"
#include "foundation/common/objects.h"
#include "match/game_mode.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"

namespace potluck {
namespace {

// After `wait` seconds the bar jumps to somewhere between the two amounts.
struct Stage {
  float wait, least, most;
};
// The waits add up to 3.2 seconds. Each range begins where the one before ends, so the bar never
// moves back, and it rests at 0.9 at most until OnGamePrep fills it.
constexpr Stage kStages[] = {{0.2f, 0, 0.2f}, {1, 0.2f, 0.53f}, {1.3f, 0.53f, 0.7f}, {0.7f, 0.7f, 0.9f}};

}  // namespace

void LoadingGameUI::Awake() {
  MultiplayerJoinRoomBase::OnRoomHostSucceed.Add(this, [this](GameMode mode, bool) {
    SetActiveIfPresent(mode == GameMode::Solo ? contentSolo : contentHost, true);
  });
  MultiplayerJoinRoomBase::OnRoomSearchSucceed.Add(this, [this] { SetActiveIfPresent(contentGuest, true); });
  PhotonNetworkManager::OnJoinRoomFailed.Add(this, [this] { onJoinRoomFail(); });
  LevelEvents::OnGamePrep.Add(this, &LoadingGameUI::OnGamePrep);
}

void LoadingGameUI::ReturnFromTutor() { SetActiveIfPresent(contentSolo, true); }

void LoadingGameUI::StartLoadingBar() {
  isLoading = true;
  Fill(0);
  // A repeated start ends the earlier routine first, or two of them would move the same bar.
  filling_.Stop();
  filling_ = StartRoutine(FillInStages());
}

Routine LoadingGameUI::FillInStages() {
  for (const Stage& stage : kStages) {
    co_await Seconds(stage.wait);
    Fill(Random::Range(stage.least, stage.most));
  }
}

void LoadingGameUI::OnGamePrep() {
  filling_.Stop();  // or a quick load would see the full bar fall back
  Fill(1);
  isLoading = false;
}

void LoadingGameUI::Fill(float amount) {
  if (loadingBar) loadingBar->fillAmount = amount;
}

void LoadingGameUI::Update() {
  if (!isLoading) return;
  SetActiveIfPresent(poorConnection, rooms::Client::Get().roundTripMs() > pingThreshold);
  SetActiveIfPresent(noConnection, !App::HasNetwork());
}

}  // namespace potluck
