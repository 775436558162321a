#pragma once

#include "engine/core/core.h"
#include "foundation/data/tool_ability.h"
#include "kitchen/touch/press_timer.h"

namespace potluck {

class Ingredient;
class ObjectBaseClass;
class OverHeatEvent;
class SfxData;
class SlotUI;
class Tool;
class ToolData;
class ToolRecipe;

// The mini-action of a tool: how taps and holds turn its work into an output. The work is the accepted ingredient on
// its slot or, for the tool inside an order, that order.
//
// Every client holds the tools of all tables, but only the one that acts for the slot works them; progress is never
// sent, only the board's delete and spawn at its end.
class ToolFuction : public Component {
 public:
  static constexpr int kByTouch = -1;  // as `aiID`
  static constexpr int kEcho = -1;     // as `param`: the click is a multi-tap echo, and is not echoed again

  static inline StaticEvent<ToolFuction&> OnStartBurning;

  // Gestures. A tap, by a finger or an AI chef, lands only while no double tap's cooldown runs. `time` is the tap's
  // own, as PointerEvent::time; one that comes from no finger happens as its frame began.
  bool TakesTaps(double time = Time::PreciseRealNow()) const { return clickGuard.Lets(time, coolDownOnClick); }
  void EnterClick(double time);
  void ClickThis(int aiID = kByTouch, int param = 0, double time = Time::PreciseRealNow());
  void EnterDrag();
  virtual void EnterHold();
  virtual void ExitHold();
  virtual void PerformToolFunctionAsAi(int /*aiID*/) {}

  // Food coming and going.
  virtual void IngredientPutIn(Ingredient& food);
  virtual void IngredientTakeOut();

  // Whether a tap would do some good now.
  virtual bool IsEffectiveClicking() const { return true; }
  virtual bool ShouldShowAssist() const { return false; }
  Object* GetAssistObject() const { return _tapAssist; }

  Tool& tool() const;
  SlotUI* slotUI() const;
  int playerID() const;  // of the table that it stands on
  bool hasWork() const;
  float progress() const;  // of its work; beyond `transformRequirement` while that overcooks

  Ref<Ingredient> obj;  // the accepted ingredient
  int outputFood = 0;
  Ref<ToolRecipe> toolRecipe;
  float transformRequirement = 100;
  Event<> onTapped, onProgressFull;

  // Set by the template.
  float coolDownOnClick = 0;  // seconds from a tap that starts it, to the next tap that lands
  SfxData* burntSound = nullptr;
  Ref<Object> _tapAssist;
  Hook onUsingTool;
  bool debugMode = false;

 protected:
  static constexpr float kFlashSeconds = 0.3f;  // for which a tap shows the active picture

  void OnDisable() override;
  void Update() override;
  virtual void LevelEvents_OnGameStart();
  virtual bool isAssistOver() const { return !ShouldShowAssist(); }
  virtual void Tap(bool /*isEcho*/) {}  // a click, on the client that works the tool

  bool isWorkedHere() const;
  bool isWorkedByPlayer() const;  // not by an AI chef
  bool Has(ToolAbility::Type ability) const;
  ToolData& toolData() const;
  float rate() const;
  float overcook() const;

  bool CheckInput(Ingredient& food);
  void DropWorkThatHasGone();
  void SetProgress(float value);
  void CountUse();
  void ReportAction(bool burning);
  void DoToolEffect(bool altEffect = false);
  void StartCoolDownOnClick() { clickGuard.Start(tappedAt); }
  void ClickSameToolInTable(bool isEcho);

  // Each ends the work: there is no second output.
  void Finish();
  void Burn();
  virtual void StopWorking() {}  // just before either

 private:
  void Awake() override;
  void OnEnable() override;

  void ListenToMoves();
  Routine ListenToOverheat();
  void TakeOverSlot();
  void DismissPopUps();
  void SpawnEffect(const Template& effect);
  void PlaySound(SfxData* sound);
  void DoOverCookedEffect();
  void Output(int ingredientID);

  Ref<OverHeatEvent> overheat;
  TapGuard clickGuard;
  double tappedAt = 0;  // the time of the tap that is being answered
  bool isAI = false;    // the last click came from an AI chef
  bool wasWorkedHere = false;
};

}  // namespace potluck
