#pragma once

#include "engine/core/component.h"

namespace potluck {

// Has the current device lay out, draw and route the pointer from now on.
void StartInterface();

// Base of a component T that the toolkit finds through one slot of its object's UiParts.
template <class T, T* UiParts::* slot, class Base = Component>
class UiPart : public Base {
  friend T;
  UiPart() = default;

 protected:
  void OnEnable() override {
    StartInterface();
    this->object().ui.*slot = static_cast<T*>(this);
  }
  void OnDisable() override {
    if (this->object().ui.*slot == this) this->object().ui.*slot = nullptr;
  }
};

}  // namespace potluck
