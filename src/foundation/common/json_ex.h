#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"

namespace potluck {

// JSON texts whose top level is an array. An empty or damaged text reads as an empty list.
struct JsonEX {
  template <class T>
  static std::string ArrayToJson(const std::vector<T>& list) {
    return ToJsonText(list);
  }

  template <class T>
  static std::vector<T> JsonToArray(std::string_view json) {
    return FromJsonText<std::vector<T>>(json).value_or(std::vector<T>());
  }

  static std::vector<std::string> ArrayWrapper(std::string_view json) { return JsonToArray<std::string>(json); }
};

}  // namespace potluck
