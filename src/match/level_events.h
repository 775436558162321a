#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "kitchen/objects/object_type.h"

namespace potluck {

class ObjectBaseClass;
class SlotUI;

// The event hub of a match. Whoever notices a happening calls its raiser (onGameStart); that tells the code through a
// static event (OnGameStart) and the scene through a hook (OnGameStartEvent). Every client raises its own events.
class LevelEvents : public Component {
 public:
  // Source slot, target slot, moved object, object at the target. Any of them may be absent.
  using ObjectPassing = StaticEvent<SlotUI*, SlotUI*, ObjectBaseClass*, ObjectBaseClass*>;
  // Source player, target player, source slot, target slot, object id, its type, whether the target has room.
  using ObjectSending = StaticEvent<int, int, int, int, int, ObjectType, bool>;

  struct SecEvent {
    int sec = 30;  // seconds left
    Hook Event;
  };

  static inline Instance<LevelEvents> instance;

  bool debugMode = false;

  // The phases, in the order of a match.
  static inline StaticEvent<> OnGameLoaded, OnGamePrep, OnHalfTime, OnGameEnd, OnTimeOut, OnScoreBoard, OnGameReset;
  // Match id, mode, level id.
  static inline StaticEvent<const std::string&, const std::string&, const std::string&> OnGamePrepAnalytic;
  static inline StaticEvent<float> OnGameStart;  // the match's length in seconds
  static inline StaticEvent<int> OnSecLeft;
  Hook OnGamePrepEvent, OnGameStartEvent, OnGameRejoinEvent, OnDefaultEnable, OnHalfTimeEvent, OnGameEndEvent,
      OnTimeOutEvent, OnScoreBoardEvent;

  virtual void onGameLoaded();
  virtual void onGamePrep();
  virtual void onGameStart(int stateDuration, bool rejoin);
  virtual void onHalfTime();
  virtual void onSecLeft(int sec);
  virtual void onGameEnd();
  virtual void onTimeOut();
  virtual void onScoreBoard();
  virtual void onGameReset();

  // Hooks for given seconds of the clock. They fire once Main has armed them.
  std::vector<SecEvent> OnSecLeftEvents;
  void Main();
  bool HasSecEvent(int sec) const { return internalSecLeftEvents.contains(sec); }

  // Orders and tools.
  static inline StaticEvent<int, int> OnOrderDone;  // player id, stars
  static inline StaticEvent<> OnCombinedFood, OnFinishRecipeStep, OnOrderFailed, OnRecipeTurnAngry, OnAutoSend,
      OnActionInPrep, OnProductive, OnSpawnVolatile, OnSpawnIneditable, OnIncreasingStar;
  Hook OnOrderDoneEvent, OnCombinedFoodEvent, OnOrderFailedEvent, OnAutoSendEvent, OnActionInPrepEvent;

  void onOrderDone(int playerID, int stars, float timeUsed, int recipeID, int score);
  virtual void onCombinedFood();
  void onFinishRecipeStep() { OnFinishRecipeStep(); }
  void onOrderFailed();
  void onRecipeTurnAngry() {}  // the failure that follows a frame later is what chefs react to
  void onAutoSend();
  void onActionInPrep();
  void onProductive() { OnProductive(); }
  void onSpawnVolatile() { OnSpawnVolatile(); }
  void onSpawnIneditable() { OnSpawnIneditable(); }
  void onIncreasingStar() { OnIncreasingStar(); }

  // Passes between players.
  static inline StaticEvent<bool> OnSent;  // whether the food changes on the way
  static inline StaticEvent<> OnRecieved, OnSentToSelf, OnRecievedFull, OnTargetTableFull, OnSentFull;
  static inline ObjectSending ObjectPassedFromPlayerToPlayer;
  Hook OnSentEvent, OnRecievedEvent, OnSentToSelfEvent, OnRecieveFullEvent, OnSendFull;

  void Sent(bool isVolatile) { onSent(isVolatile); }
  void Recieved() { onRecieved(); }
  void onSent(bool isVolatile);
  void onRecieved();
  void onSentToSelf();
  void onRecieveFull();
  void onTargetTableFull() { OnTargetTableFull(); }
  void onSendFull();
  void onObjectPassedFromPlayerToPlayer(int sourcePlayerID, int targetPlayerID, int sourceSlotID, int targetSlotID,
                                        int objID, ObjectType type, bool targetHasFreeSlot);

  // Drags on one table. An AI chef's move raises the event but not the hook.
  static inline ObjectPassing OnPickUpDelegate, OnPutDownDelegate, OnRevertDelegate, OnSwappedDelegate;
  Hook OnPickUp, OnPutDown, OnRevertDrag, OnSwapped;

  void onPickUp(SlotUI* sourceSlot, SlotUI* targetSlot, ObjectBaseClass* sourceObj, ObjectBaseClass* targetObj,
                bool isAi);
  void onPutDown(SlotUI* sourceSlot, SlotUI* targetSlot, ObjectBaseClass* sourceObj, ObjectBaseClass* targetObj,
                 bool isAi);
  void onRevert(SlotUI* sourceSlot, SlotUI* targetSlot, ObjectBaseClass* sourceObj, ObjectBaseClass* targetObj,
                bool isAi);
  void onSwapped(SlotUI* sourceSlot, SlotUI* targetSlot, ObjectBaseClass* sourceObj, ObjectBaseClass* targetObj,
                 bool isAi);

  // Hooks that the kitchen invokes directly.
  Hook OnTrashOpened, OnTrashed, OnToolProgressFull, OnPutFoodInEvent, OnCrateOpened;
  Hook OnSendHover, OnSendHoverInvalid, OnBoardPeeking, OnRequestHover;
  Hook ForceTouchSourceDevice, ForceTouchTargetDevice;

 private:
  void Awake() override;

  Routine ShowDelayed();
  void NoteBugReport() const;
  void Trace(std::string_view line) const;

  std::map<int, Hook> internalSecLeftEvents;
};

}  // namespace potluck
