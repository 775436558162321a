// What the steps that apply the economy tables share.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/record.h"

namespace potluck {

// Logs what a table lacks. False, so that a step can end with it.
inline bool DataError(std::string_view table, std::string_view problem) {
  Log::Error("The {} table cannot be applied: {}", table, problem);
  return false;
}

template <class Table>
std::optional<Table> ReadTable(std::string_view name, std::string_view text) {
  std::optional<Table> table = FromJsonText<Table>(text);
  if (!table) DataError(name, "it is missing or damaged");
  return table;
}

// An empty cell of a sheet comes as -1.
constexpr bool IsGiven(int amount) { return amount != 0 && amount != -1; }

}  // namespace potluck
