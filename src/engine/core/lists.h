// Small helpers for lists that are indexed by int, as all ids and seats are.
#pragma once

#include <iterator>

namespace potluck {

constexpr int Count(const auto& list) { return static_cast<int>(std::size(list)); }

// The test for every index that comes from a peer, a file or the backend.
constexpr bool InRange(const auto& list, int index) { return index >= 0 && index < Count(list); }

// The first position of `value`, or -1.
constexpr int IndexOf(const auto& list, const auto& value) {
  int index = 0;
  for (const auto& element : list) {
    if (element == value) return index;
    ++index;
  }
  return -1;
}

constexpr bool Contains(const auto& list, const auto& value) { return IndexOf(list, value) >= 0; }

// A copy of the element, or an empty value (null, 0, "") for an index out of range.
template <class List>
constexpr typename List::value_type ElementOrDefault(const List& list, int index) {
  return InRange(list, index) ? list[index] : typename List::value_type{};
}

// Removes the first element equal to `value` and tells whether there was one.
bool RemoveFirst(auto& list, const auto& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

}  // namespace potluck
