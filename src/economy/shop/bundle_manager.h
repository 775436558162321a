#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class Bundle;

// Keeps the save's list of time-limited bundles tidy.
class BundleManager : public Component {
 public:
  std::vector<Bundle*> bundlesSpawned;  // the limited bundles found still running

  // Drops those that have run out, and gives the others their expiry time.
  void UpdateActiveBundles();
};

}  // namespace potluck
