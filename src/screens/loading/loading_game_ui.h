#pragma once

#include "engine/core/core.h"

namespace potluck {

// The contents of a loading page.
class LoadingGameUI : public Component {
 public:
  void ReturnFromTutor();  // shows the solo content
};

}  // namespace potluck
