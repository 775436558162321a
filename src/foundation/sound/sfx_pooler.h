#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class SfxObject;

// Keeps the sound objects for reuse, across scene loads. The pool only grows.
class SfxPooler : public Component {
 public:
  static inline Instance<SfxPooler> instance;

  int initialPoolSize = 10;
  std::vector<Ref<SfxObject>> readyList;  // the busy ones too

  SfxObject& Fetch();
  SfxObject& SpawnMore();

 private:
  void Awake() override;
};

}  // namespace potluck
