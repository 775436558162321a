#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// Gives one colour to the image and the text of its object.
class PalletteHelper : public Component {
 public:
  Color color = kBlack;

  std::string ColorHexCode() const { return ToUpper(color.ToHex().substr(1)); }  // "RRGGBBAA"
  void SetColorOnComponent();
};

}  // namespace potluck
