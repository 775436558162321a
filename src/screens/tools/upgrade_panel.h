#pragma once

#include "engine/core/core.h"

namespace potluck {

class ToolData;
struct ItemUnlockRequirement;

// Sells a tool's next level.
class UpgradePanel : public Component {
 public:
  static inline StaticEvent<ToolData&, const ItemUnlockRequirement&> OnToolUpgradedAnalytic;  // with what was paid last
};

}  // namespace potluck
