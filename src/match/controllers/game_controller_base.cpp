/*
 * Takes a match from warm-up to score board and keeps the tables stocked while it runs. The master
 * announces the warm-up and sends the final tally, and each client then changes its own game state
 * and raises the level events. Once a second the upkeep compares the orders and plates on the
 * tables with the level's set and has the level controller spawn what is missing. A client's own
 * clock and the master's tally can arrive in either order; the tallied flag joins them, so the
 * score board opens only after both. Routines started under a key are stopped by that key when the
 * match moves on.
 */
#include "match/controllers/game_controller_base.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/pages/ui_page_base.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tips/tips_manager.h"
#include "match/board/level_controller.h"
#include "match/display/ui_container.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "match/match_keys.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/scene_view.h"
#include "screens/results/match_stars.h"
#include "services/ads/ads_manager.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

// The key that lets StopReadyUpCountDown find the running countdown.
constexpr const char* kReadyUpCountDown = "ReadUpCountDown";
constexpr float kScoreBoardDelay = 1;  // seconds after the time-out

}  // namespace

void GameControllerBase::Awake() {
  // A new controller replaces the one left from before, so instance refers to the latest.
  if (instance) instance->object().Destroy();
  instance = this;
  levelController = FindComponent<LevelController>();
  levelEvents = FindComponent<LevelEvents>();
  // Inactive children are included because the container may be switched off at this point.
  if (pingNumberContainer) pingNumberText = pingNumberContainer->GetComponentInChildren<Text>(Search::IncludeInactive);
  BindSceneView(SceneView::MatchController);
  // Lists the handlers that this file calls through RPC. RpcOnGameEnd, RpcOnTimeOut and
  // RpcOnScoreBoard are called directly by GameEndLoop, on each client for itself.
  Accept<&GameControllerBase::RpcOnGamePrep, &GameControllerBase::RpcToolAction, &GameControllerBase::RpcMatchTally>();
}

// Must begin above half the limit, or AnnounceSecond would not raise half-time.
void GameControllerBase::Start() { secLeftProgress = gameTimelimit; }

void GameControllerBase::Update() {
  // The round trip of the link there is: a lost link has none, and its last figure would read as though it held.
  if (pingNumberContainer) pingNumberContainer->SetActive(NM::photonConnectionIsActive());
  if (pingNumberText) pingNumberText->text = Format("{}", rooms::Client::Get().roundTripMs());
  levelController->CheckTable();
}

bool GameControllerBase::isMaster() const { return NM::isMaster(); }

bool GameControllerBase::IsMe(int playerID) const {
  return NM::localPlayer() && NM::localPlayer()->thisPlayerID == playerID;
}

// baseTime has to come from the room's clock too. The result is negative while that moment lies
// ahead.
double GameControllerBase::GetTimeElapse(double baseTime) const { return rooms::Client::Get().time() - baseTime; }

bool GameControllerBase::MasterInOpenKitchen() const { return GM::IsKitchenOpen() && isMaster(); }

void GameControllerBase::CountMatchForAds() {
  if (LocalSaveLoad::IsFTUECompleted()) ++*AdsManager::gamePlayed;
}

// Set-up and warm-up.

void GameControllerBase::StartGameInit() {
  if (GM::instance && GM::instance->matchLoadCancelled()) return;  // the master is on its way out
  StartRoutine(GameInitLoop());
}

Routine GameControllerBase::SpawnToolsAndPlates() {
  const LevelData::PlayerSets& sets = levelController->lastPlayerSets();
  // Tools are placed to the end before the first plate is dealt, so plates get the slots that
  // remain.
  if (sets.numTools() > 0) co_await levelController->SpawnToolsAtStart();
  if (sets.numPlate > 0) co_await levelController->SpawnDirtyDish(sets.numPlate);
}

Routine GameControllerBase::GameInitLoop() {
  Trace("Start Server Game Init");
  StopRoutine(kPrepLoop);
  levelController->autoSpawn = true;
  if (NM::isSolo()) {
    RpcOnGamePrep();
  } else {
    // Buffered, so that a player who joins later receives the warm-up as well.
    RPC<&GameControllerBase::RpcOnGamePrep>(rooms::To::AllBufferedViaServer);
  }
  co_return;
}

void GameControllerBase::StartGamePrep() {
  StopRoutine(kPrepLoop);
  StartRoutine(kPrepLoop, GamePrepLoop());
}

void GameControllerBase::RpcOnGamePrep() {
  // Any client could send this message, so it counts only if its sender was the master.
  if (!sender().wasMaster) return Log::Warning("Ignored a warm-up that the master did not announce");
  if (GM::instance->matchLoadCancelled()) return Log::Info("Ignored the warm-up of a match left while it loaded");
  GM::instance->ChangeGameState(GM::GameState::LevelPreparing);
  StartRoutine(EnterWarmUpOnTime());
}

Routine GameControllerBase::EnterWarmUpOnTime() {
  // The start time is a room property and may arrive after the call itself, so both its presence
  // and its passing are awaited. With a start at 100.0, a clock of 99.5 gives -0.5 and waits,
  // while 100.1 gives 0.1 and goes on.
  co_await Until([this] {
    const double prepTime = NM::GetPropertyDouble(MatchKeys::kPrepTime, MatchKeys::kNoTime);
    return prepTime != MatchKeys::kNoTime && GetTimeElapse(prepTime) > 0;
  });
  levelEvents->onGamePrep();
}

void GameControllerBase::RemindToReadyUp() {
  // The count is kept in the player's save and rises only when the reminder is really due. With a
  // maximum of 3, counts 0 to 2 still start the countdown.
  if (LocalSaveLoad::data->player.meta_doneStartReadyUp < readyUpMetaMaxTimes) StartReadyUpCountDown();
}

void GameControllerBase::StartReadyUpCountDown() { StartRoutine(kReadyUpCountDown, ReadUpCountDown()); }

void GameControllerBase::StopReadyUpCountDown() { StopRoutine(kReadyUpCountDown); }

Routine GameControllerBase::ReadUpCountDown() {
  // At least one second, even if readUpTime is zero or negative.
  co_await Seconds(static_cast<float>(std::max(readUpTime, 1)));
  co_await Until([] { return !TipsManager::instance || TipsManager::instance->showingOrder.empty(); });
  // Tested after both waits, because the match may have started during either of them.
  if (gameStarted) co_return;
  ++LocalSaveLoad::data->player.meta_doneStartReadyUp;
  if (readyUpPage) readyUpPage->OpenPage();
  OnReadyUpAnalytic(NM::CurrentMode());
}

// The upkeep.

void GameControllerBase::StartUpkeep() {
  // The one-second interval is also the unit in which UpdatePerSecond wears down the binned
  // counters.
  InvokeRepeating("UpdatePerSecond", 0, 1, {this, &GameControllerBase::UpdatePerSecond});
}

void GameControllerBase::UpdatePerSecond() {
  if (!canUpdate()) return;
  // Refreshes the counts that the checks below compare.
  levelController->UpdateRecipeAndPlateCount();
  if (levelController->autoSpawn && !levelController->CheckAllFull()) CheckRecipesAndPlates();
  // With a delay of 5 a counter loses 0.2 a second. The checks round up, so one binned object
  // holds back its replacement until the counter is down to 0, about five seconds later. The floor
  // at 0 keeps it from going negative.
  for (float* binned : {&recipeBinned, &plateBinned}) *binned = std::max(*binned - 1 / binnedRespawnDelay, 0.f);
}

void GameControllerBase::CheckRecipesAndPlates() {
  CheckRecipes();
  CheckPlates();
}

void GameControllerBase::CheckRecipes() {
  // With numOrder 3 and two orders out, recipeBinned at 0.2 rounds up to 1 and nothing is spawned;
  // at 0 the sum is 2 and one order follows.
  if (levelController->currentNumRecipe + CeilToInt(recipeBinned) < levelController->lastPlayerSets().numOrder) {
    StartRoutine(levelController->SpawnRecipe());
  }
}

void GameControllerBase::CheckPlates() {
  if (levelController->currentNumPlates + CeilToInt(plateBinned) < levelController->lastPlayerSets().numPlate) {
    // SpawnDirtyDish waits before it acts, and this check may start another meanwhile, so it
    // compares the count again itself.
    StartRoutine(levelController->SpawnDirtyDish(1));
  }
}

// The clock and the end.

void GameControllerBase::RpcOnGameStart(int stateDuration) {
  GM::instance->ChangeGameState(GM::GameState::LevelPlaying);
  levelEvents->onGameStart(stateDuration, false);
  currentTime = stateDuration;
  Report(OnGameStartAnalytic);
}

// Sets both values, so that half-time is measured against the new limit.
void GameControllerBase::SetTimelimit(int seconds) { gameTimelimit = secLeftProgress = seconds; }

void GameControllerBase::AnnounceSecond() {
  const int half = gameTimelimit / 2;
  // True once per match. With a limit of 181, half is 90; at 90 the event fires and
  // secLeftProgress drops to 90, which is no longer above half. Using <= still catches half-time
  // if that very second is skipped.
  if (currentTime <= half && half < secLeftProgress) {
    secLeftProgress = currentTime;
    levelEvents->onHalfTime();
  }
  levelEvents->onSecLeft(currentTime);
}

Routine GameControllerBase::GameEndLoop() {
  Trace("Start Game End Loop");
  RpcOnGameEnd(levelController->currentScore);
  RpcOnTimeOut();
  if (isMaster()) SendTally();
  co_await Seconds(kScoreBoardDelay);
  // The master waits too, for its own tally to come back from the server. If the tally came first,
  // this passes at once.
  co_await Until([this] { return tallied; });
  RpcOnScoreBoard();
}

void GameControllerBase::SendTally() {
  // Sent through the server to everyone, the master included, so that all clients take their
  // result from the same message. The head count is never below 1.
  RPC<&GameControllerBase::RpcMatchTally>(rooms::To::AllViaServer, levelController->currentScore,
                                          levelController->ServedIds(), std::max(LobbyHeadCount(), 1));
}

void GameControllerBase::RpcMatchTally(int score, const std::vector<int>& served, int cooks) {
  if (!sender().wasMaster) return Log::Warning("Ignored a tally that the master did not send");
  if (tallied) return;  // a new master's, sent while the first was on its way: everyone takes the first
  // Comes before the flag is set, so a rejected tally leaves room for a valid one later.
  if (!levelController->TakeTally(score, served, cooks)) {
    return Log::Warning("Ignored a tally of {} dishes for {} points and {} cooks", Count(served), score, cooks);
  }
  tallied = true;
  // A client whose own clock has run out is already in GameEndLoop, waiting for the flag set
  // above. Only one still playing has to be ended from here.
  if (!GM::IsState(GM::GameState::LevelPlaying)) return;
  StopRoutine(kStartLoop);  // the master's clock ran out first
  ExecuteOnGameEnd();
  StartRoutine(GameEndLoop());
}

void GameControllerBase::RpcOnGameEnd(int /*score*/) {
  // From here on LevelController::Spawn turns new objects away.
  GM::instance->ChangeGameState(GM::GameState::LevelEnding);
  levelEvents->onGameEnd();
}

void GameControllerBase::RpcOnTimeOut() {
  levelEvents->onTimeOut();
  HidePanelsUnder(levelController->localTable->slots);
}

void GameControllerBase::HidePanelsUnder(const std::vector<Ref<SlotUI>>& slots) {
  for (const SlotUI* slot : slots) {
    for (UIController* panel : slot->GetComponentsInChildren<UIController>()) panel->Hide();
  }
}

void GameControllerBase::RpcOnScoreBoard() {
  // The panels are optional; onScoreBoard is raised with or without them.
  if (const UI_container* ui = levelController->ui) {
    if (ui->scoringPanel) ui->scoringPanel->SetActive(true);
    if (ui->endGamePage) ui->endGamePage->OpenPage();
  }
  levelEvents->onScoreBoard();
}

void GameControllerBase::RpcOnOrderDone(int playerID, int stars, float timeUsed, int recipeID, int score) {
  levelEvents->onOrderDone(playerID, stars, timeUsed, recipeID, score);
}

// Leaving.

void GameControllerBase::GoBackToLobby() {
  // The time scale outlives the match, so it is put back to normal before leaving.
  Time::SetScale(1);
  GM::instance->GoBackToReady();
}

void GameControllerBase::AbortGame() {
  GM::instance->GoBackToLobby();
  PlayerAbortGame();
  Report(OnAbortGameAnalytic);
  OnGameAborted();
  Log::Info("Player abort the game");
  Time::SetScale(1);
  // Also ends a GameEndLoop still waiting, which would otherwise open the score board after the
  // player has left.
  StopAllRoutines();
}

void GameControllerBase::Report(const GameAnalytic& analytic) const {
  const LevelData* level = levelController->currentLevel;
  analytic(NM::CurrentMode(), NM::instance->RoomName(), level ? level->uniqueID : "");
}

// Tools at work.

void GameControllerBase::ToolAction(int playerID, int toolID, bool isBurning) {
  RPC<&GameControllerBase::RpcToolAction>(rooms::To::All, playerID, toolID, isBurning);
}

void GameControllerBase::RpcToolAction(int playerID, int toolID, bool isBurning) {
  // The id comes from another client; one outside the list yields null and is dropped.
  const ToolData* tool = ElementOrDefault(GM::levelDesignData()->toolsList, toolID);
  if (!tool) return Log::Warning("Ignored an action of tool {}, which does not exist", toolID);
  Trace("Spawning Tool effect Emoji {} on player {}", tool->objName(), playerID);
  CharacterSlot* avatar = LevelController::AvatarOf(playerID);
  if (!avatar) return;
  // Burning adds an emoji, but not on top of another one. The tool's pop-up appears either way.
  if (isBurning) avatar->StartEmoji(EmojiType::burning, false, /*spawnOverlappingOtherEmoji=*/false);
  avatar->DisplayToolPopUP(*tool, playerID);
}

}  // namespace potluck
