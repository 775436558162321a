#pragma once

#include <vector>

#include "engine/core/core.h"
#include "services/save/save_records.h"

namespace potluck {

class Bundle;

// Keeps the save's list of time-limited bundles tidy.
class BundleManager : public Component {
 public:
  // The store page listens for a bundle that has become active, and one that has been granted for good.
  static inline StaticEvent<const SaveRecords::ActiveBundle&> OnBundleActivated;
  static inline StaticEvent<const SaveRecords::ActiveBundle&> OnLimitedBundleGranted;

  std::vector<Bundle*> bundlesSpawned;  // the limited bundles found still running

  // Drops those that have run out, and gives the others their expiry time.
  void UpdateActiveBundles();
};

}  // namespace potluck
