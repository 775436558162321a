#pragma once

#include "kitchen/tools/tool_fuction.h"

namespace potluck {

// A tool that cooks by itself, in steps, while it is switched on, and warns when its work is about to burn.
class TickingTool : public ToolFuction {
 public:
  bool ticking() const { return tick.running(); }

  float timerBlockInterval = 0.3f;  // seconds between steps

 protected:
  void StartUpdateProgress();  // in place of a tick that is running
  void StopUpdateProgress();

  virtual void Step() = 0;
  void StopWorking() override;  // also when the match ends under it

  float progressPerStep() const { return rate() * timerBlockInterval; }
  float overheatSpeed() const;
  void CloseLid();
  void OpenLid();
  void AlertOn(float pulseSpeed);
  void AlertOff();

 private:
  Routine UpdateProgress();

  RoutineHandle tick;
};

}  // namespace potluck
