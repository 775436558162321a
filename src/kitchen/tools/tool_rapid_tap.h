#pragma once

#include "kitchen/tools/tool_fuction.h"

namespace potluck {

// Chopping and washing: slow by itself, quicker with every tap. It never burns anything.
class Tool_RapidTap : public ToolFuction {
 public:
  void PerformToolFunctionAsAi(int aiID) override { ClickThis(aiID); }
  bool ShouldShowAssist() const override;

  float autoProgressScaler = 1;  // taps' worth of progress each second

 private:
  void Update() override;
  void Tap(bool isEcho) override;

  void ProgressByItself();
  void CountProductivity();

  float productivity = 0;          // recent taps; drains by one a second
  float productivityCooldown = 0;  // seconds
};

}  // namespace potluck
