/*
 * Passes the happenings of a match on to code and scene, and moves the game state along with its
 * phases. A raiser calls a static event, a scene hook or both; the start, the end and the reset
 * also change the state in GM. Whether listeners run before or after that change differs by
 * raiser, and a listener that asks GM for the state depends on it. The hooks for single seconds
 * stay silent until Main has put them into the map that onSecLeft reads.
 */
#include "match/level_events.h"

#include "foundation/data/level_data.h"
#include "kitchen/avatars/character_slot.h"
#include "match/board/level_controller.h"
#include "match/display/ui_container.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "online/phone/bug_report_form.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

constexpr float kDelayShowSeconds = 0.5f;

// Without a manager the change is dropped, and the events around it are still raised.
void ChangeState(GM::GameState state) {
  if (GM::instance) GM::instance->ChangeGameState(state);
}

}  // namespace

void LevelEvents::Awake() {
  // The newest hub wins: the older one goes with its whole object, and the instance then points
  // here.
  if (instance) instance->object().Destroy();
  instance = this;
  phone::BugReportForm::OnSubmit.Add(this, &LevelEvents::NoteBugReport);
}

void LevelEvents::onGameLoaded() {
  Trace("Game Loaded");
  OnGameLoaded();
}

void LevelEvents::onGamePrep() {
  Trace("On game prep");
  OnGamePrep();
  const LevelData* level = GM::instance ? GM::instance->selectedLevel : nullptr;
  // The solo test comes first, so a solo match is reported as "Solo room" even if a network
  // manager exists. A missing level is reported as "None".
  const std::string matchID = NM::isSolo() || !NM::instance ? "Solo room" : NM::instance->RoomName();
  OnGamePrepAnalytic(matchID, NameOf(NM::CurrentMode()), level ? level->uniqueID : "None");
  OnGamePrepEvent();
  if (LevelController::instance) StartRoutine(ShowDelayed());
}

Routine LevelEvents::ShowDelayed() {
  co_await Seconds(kDelayShowSeconds);
  // The board is asked for again, since the match scene may have gone during the wait.
  if (LevelController::instance) LevelController::instance->ui->SetDelayedShown(true);
}

// Listeners of OnGameStart and the start or rejoin hook still find the earlier state;
// OnDefaultEnable comes after the change and finds LevelPlaying. A rejoin fires its own hook in
// place of the start hook, but OnDefaultEnable fires for both.
void LevelEvents::onGameStart(int stateDuration, bool rejoin) {
  Trace("On game start");
  OnGameStart(static_cast<float>(stateDuration));
  (rejoin ? OnGameRejoinEvent : OnGameStartEvent)();
  ChangeState(GM::GameState::LevelPlaying);
  OnDefaultEnable();
}

void LevelEvents::onHalfTime() {
  OnHalfTime();
  OnHalfTimeEvent();
  Trace("On half time");
}

void LevelEvents::onSecLeft(int sec) {
  OnSecLeft(sec);
  // The test keeps the lookup from adding an empty hook for each second that passes, which
  // HasSecEvent would then take for an armed one.
  if (HasSecEvent(sec)) internalSecLeftEvents[sec]();
}

// A second that is already taken ends the arming. With entries for 60, 30, 30 and 10, the 60 and
// the first 30 are armed, and the other two are not.
void LevelEvents::Main() {
  for (const SecEvent& entry : OnSecLeftEvents) {
    if (HasSecEvent(entry.sec)) return Log::Error("Second {} already has a hook", entry.sec);
    internalSecLeftEvents[entry.sec] = entry.Event;
  }
}

// The state changes first here, so listeners already find LevelEnding, and a player who leaves
// from then on no longer pauses the match.
void LevelEvents::onGameEnd() {
  ChangeState(GM::GameState::LevelEnding);
  Trace("On game end");
  OnGameEnd();
  OnGameEndEvent();
}

void LevelEvents::onTimeOut() {
  OnTimeOut();
  OnTimeOutEvent();
}

void LevelEvents::onScoreBoard() {
  OnScoreBoard();
  OnScoreBoardEvent();
}

void LevelEvents::onGameReset() {
  Trace("On game reset");
  OnGameReset();
  // Last, so that listeners of the reset can still see which state the match was in.
  ChangeState(GM::GameState::Offline);
}

void LevelEvents::onOrderDone(int playerID, int stars, float /*timeUsed*/, int /*recipeID*/, int /*score*/) {
  Trace("onOrderDone");
  OnOrderDone(playerID, stars);
  OnOrderDoneEvent();
  LevelController::ShowEmoji(playerID, EmojiType::completedOrder);
}

void LevelEvents::onCombinedFood() {
  OnCombinedFood();
  OnCombinedFoodEvent();
  Trace("CombinedFood");
}

void LevelEvents::onOrderFailed() {
  OnOrderFailed();
  OnOrderFailedEvent();
}

void LevelEvents::onAutoSend() {
  OnAutoSend();
  OnAutoSendEvent();
  Trace("On AutoSend");
}

void LevelEvents::onActionInPrep() {
  OnActionInPrep();
  OnActionInPrepEvent();
}

void LevelEvents::onSent(bool isVolatile) {
  OnSent(isVolatile);
  OnSentEvent();
  Trace("On Sent");
}

void LevelEvents::onRecieved() {
  OnRecieved();
  OnRecievedEvent();
  Trace("On Recieved");
}

// Here and in the two raisers below, the scene hook fires before the static event, the reverse of
// onSent and onRecieved.
void LevelEvents::onSentToSelf() {
  OnSentToSelfEvent();
  OnSentToSelf();
}

void LevelEvents::onRecieveFull() {
  OnRecieveFullEvent();
  OnRecievedFull();
}

// The names are easily confused: OnSendFull is the scene hook, OnSentFull the static event.
void LevelEvents::onSendFull() {
  OnSendFull();
  OnSentFull();
}

void LevelEvents::onObjectPassedFromPlayerToPlayer(int sourcePlayerID, int targetPlayerID, int sourceSlotID,
                                                   int targetSlotID, int objID, ObjectType type,
                                                   bool targetHasFreeSlot) {
  // Raised for a full target table too, so a handler has to look at the last argument before it
  // counts on a place there.
  ObjectPassedFromPlayerToPlayer(sourcePlayerID, targetPlayerID, sourceSlotID, targetSlotID, objID, type,
                                 targetHasFreeSlot);
}

// Nothing in the four drag raisers looks into the pointers, so a move onto an empty slot passes
// like any other, and a handler must test each pointer it uses.
void LevelEvents::onPickUp(SlotUI* sourceSlot, SlotUI* targetSlot, ObjectBaseClass* sourceObj,
                           ObjectBaseClass* targetObj, bool isAi) {
  OnPickUpDelegate(sourceSlot, targetSlot, sourceObj, targetObj);
  if (!isAi) OnPickUp();
}

void LevelEvents::onPutDown(SlotUI* sourceSlot, SlotUI* targetSlot, ObjectBaseClass* sourceObj,
                            ObjectBaseClass* targetObj, bool isAi) {
  OnPutDownDelegate(sourceSlot, targetSlot, sourceObj, targetObj);
  if (!isAi) OnPutDown();
}

void LevelEvents::onRevert(SlotUI* sourceSlot, SlotUI* targetSlot, ObjectBaseClass* sourceObj,
                           ObjectBaseClass* targetObj, bool isAi) {
  OnRevertDelegate(sourceSlot, targetSlot, sourceObj, targetObj);
  if (!isAi) OnRevertDrag();
}

void LevelEvents::onSwapped(SlotUI* sourceSlot, SlotUI* targetSlot, ObjectBaseClass* sourceObj,
                            ObjectBaseClass* targetObj, bool isAi) {
  OnSwappedDelegate(sourceSlot, targetSlot, sourceObj, targetObj);
  if (!isAi) OnSwapped();
}

// Without a board or a level there is nothing to note. Otherwise the line goes through Trace, so
// it reaches the log only with debugMode on.
void LevelEvents::NoteBugReport() const {
  LevelController* board = LevelController::instance;
  if (!board || !board->currentLevel) return;
  Trace(
      Format("{} Bug report Submit, current level = {} current Plate Count = {} current Recipe Count = {} current "
             "player Count = {}",
             DateTime::LocalNow().ToString("yyyy-MM-dd HH:mm:ss"), board->currentLevel->name, board->currentNumPlates,
             board->currentNumRecipe, Count(board->players())));
}

void LevelEvents::Trace(std::string_view line) const {
  if (debugMode) Log::Info(line);
}

}  // namespace potluck
