#pragma once

#include "engine/core/core.h"

namespace potluck {

class Text;

// Writes a whole number on request.
class SetValueTo : public Component {
 public:
  int value = 0;
  Ref<Text> text;  // by default the text on this object

  void UpdateTMPValue();
};

}  // namespace potluck
