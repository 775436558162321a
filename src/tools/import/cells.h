#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace potluck::import_tool {

// One row of a design table, by column name. A table arrives by one of two routes, as CSV or as a worksheet; each
// reads cells by its own rules, and what is made of the values is written once, against this class.
class Cells {
 public:
  virtual ~Cells() = default;

  virtual std::string ParseString(std::string_view column) const = 0;
  virtual int ParseInt(std::string_view column, int whenEmpty = -1) const = 0;
  virtual float ParseFloat(std::string_view column, float whenEmpty = -1) const = 0;
  virtual bool ParseBool(std::string_view column) const = 0;

  // Ends the run with an error that names the table, this row and the column.
  virtual void Fail(std::string_view column, std::string_view problem) const = 0;

  bool IsEmpty(std::string_view column) const { return ParseString(column).empty(); }

  // The entry whose position the cell gives. Any other number fails the run and gives none.
  template <class T>
  T* EntryOf(const std::vector<T*>& list, std::string_view column) const {
    const int position = ParseInt(column);
    if (!InRange(list, position)) Fail(column, Format("{} is no id in a list of {}", position, list.size()));
    return ElementOrDefault(list, position);
  }
};

inline bool IsBreakLine(std::string_view key) { return ToUpper(key) == "BREAK LINE"; }

inline std::string Red(const auto& value) { return Format("<color=red>{}</color>", value); }

}  // namespace potluck::import_tool
