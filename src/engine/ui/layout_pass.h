#pragma once

#include <bit>
#include <cstdint>

#include "engine/ui/layout.h"

namespace potluck {

// A digest of everything that a layout depends on.
class Fingerprint {
 public:
  template <class... Values>
  void Add(Values... values) {
    (Mix(values), ...);
  }
  uint64_t value() const { return value_; }

 private:
  void Mix(uint64_t bits) { value_ = (std::rotl(value_, 23) ^ bits) * 0x9E3779B97F4A7C15; }
  void Mix(Vec2 pair) { Mix(std::bit_cast<uint64_t>(pair)); }
  void Mix(float number) { Mix(Vec2{number, 0}); }
  void Mix(int number) { Mix(static_cast<uint64_t>(number)); }

  uint64_t value_ = 1;
};

// Whether the group of the object's parent places it.
inline bool IsPlacedByGroup(const Object& object) {
  const LayoutElement* element = object.ui.layoutElement;
  return object.parent() && object.parent()->ui.layoutGroup && !(element && element->ignoreLayout);
}
// The size that the object itself asks for, whatever layout has made of it; 0 or less for none.
float OwnSize(const Object& object, Axis axis);
Extent MeasureItem(const Object& item, Axis axis);

// Lays out whatever has changed in the active part of a subtree.
void UpdateLayout(Object& root);

}  // namespace potluck
