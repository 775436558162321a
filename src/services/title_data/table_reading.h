// What the steps that apply the economy tables share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/data/record.h"

namespace potluck {

// Logs what a table lacks. False, so that a step can end with it.
inline bool DataError(std::string_view table, std::string_view problem) {
  Log::Error("The {} table cannot be applied: {}", table, problem);
  return false;
}

// Names each field of a table that is of the wrong kind, by its place in the table. The rest of the table still
// reads, as it always has.
class TableReader : public RecordReader {
 public:
  explicit TableReader(std::string_view table) : table_(table) {}

 private:
  void OnProblem(std::string_view message) override {
    const std::string field = path.Text();
    Log::Error("The {} table has a damaged field, {}: {}", table_, field.empty() ? "its whole text" : field, message);
  }

  std::string_view table_;
};

// None, and logged, when the text is missing, not JSON, or as a whole of another kind than the table.
template <class Table>
std::optional<Table> ReadTable(std::string_view name, std::string_view text) {
  std::string syntaxError;
  const std::optional<Json> json = Json::Parse(text, &syntaxError);
  if (!json) {
    DataError(name, text.empty() ? std::string("it is missing") : "it is damaged, " + syntaxError);
    return std::nullopt;
  }
  Table table{};
  if (!TableReader(name).Read(*json, table)) return std::nullopt;
  return table;
}

// An empty cell of a sheet comes as -1.
constexpr bool IsGiven(int amount) { return amount != 0 && amount != -1; }

}  // namespace potluck
