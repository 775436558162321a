#pragma once

#include "kitchen/tools/ticking_tool.h"

namespace potluck {

// Works while it is held, and gives its output when released after that is ready. AI chefs cannot work it.
class Tool_HoldRelease : public TickingTool {
 public:
  void EnterHold() override;
  void ExitHold() override;

 private:
  void Step() override;
};

}  // namespace potluck
