#pragma once

#include "engine/core/core.h"

namespace potluck {

class CustomSceneFunctions : public Component {
 public:
  // Runs every page's closing hook, which hides it. The pages still count as open.
  void CloseAllPages();
};

}  // namespace potluck
