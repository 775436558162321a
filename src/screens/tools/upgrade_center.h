#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

// Lists the tools that can be upgraded.
class UpgradeCenter : public Component {
 public:
  std::vector<Ref<Object>> toolUpgradesObj;

  void LoadToolUpgrades();
  void UpdateHomeScreenNotification();
};

}  // namespace potluck
