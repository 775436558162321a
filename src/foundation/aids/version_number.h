#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// Writes the app's version into the text of its object.
class VersionNumber : public Component {
 public:
  std::string format = "v{0}";

 private:
  void OnEnable() override;
};

}  // namespace potluck
