/*
 * Passes the taps that Control accepts on to the onClick hook.
 */
#pragma once

#include "engine/ui/control.h"

namespace potluck {

class Button : public Control {
 public:
  Hook onClick;

 private:
  void OnTap() override { onClick(); }
};

}  // namespace potluck
