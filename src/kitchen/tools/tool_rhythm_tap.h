#pragma once

#include "kitchen/tools/ticking_tool.h"

namespace potluck {

// Frying and grilling: the food cooks by itself in stages, and must be flipped by a tap when it overheats at the end of
// each. A tap at any other time costs the stage's progress.
class Tool_RhythmTap : public TickingTool {
 public:
  void PerformToolFunctionAsAi(int aiID) override;
  void IngredientPutIn(Ingredient& food) override;
  void IngredientTakeOut() override;
  bool IsEffectiveClicking() const override { return isBurning(); }
  bool ShouldShowAssist() const override { return isBurning(); }

  bool isBurning() const;

  int currentStagesDone = 0;
  float tempProgress = 0;  // runs on while the food overheats; the food's own progress stands still then
  float animationSpeedScaler = 3;
  Hook onTappingBurning, onTappingTooEarly;

 private:
  void LevelEvents_OnGameStart() override;
  void Tap(bool isEcho) override;
  void Step() override;
  void StopWorking() override { GoIdle(); }

  float stagesCount() const;
  float stageLength() const { return transformRequirement / (stagesCount() + 1); }
  float threshold() const;
  void Overheat(float depth, bool wasBurning);
  void GoIdle();
  void Flip();
  void RevertProgress();
  void Trace(std::string_view what) const;
};

}  // namespace potluck
