#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/import/cells.h"
#include "tools/import/csv_reader.h"

namespace potluck::import_tool {

class Project;

// What a CSV column may hold. Any cell may be empty.
enum class Kind {
  Text,
  Boolean,        // text other than true reads as false
  Decimal,        // other text reads as -1; asked for a whole number, halves go to the even neighbour
  RoundedUp,      // a decimal that goes up to the next whole number
  Whole,          // other text reads as -1, but a number with a fraction is an error
  StrictBoolean,  // in the strict kinds, other text is an error
  StrictDecimal,
  StrictWhole,
};

// The columns that a table must have, also those that are only there for the designer.
class Columns {
 public:
  Columns& Add(Kind kind, std::initializer_list<std::string> names);
  Columns& AddNumbered(Kind kind, std::string_view prefix, int first, int last);

  Kind KindOf(std::string_view name) const;
  const std::vector<std::pair<std::string, Kind>>& all() const { return all_; }

 private:
  std::vector<std::pair<std::string, Kind>> all_;
};

// Steps through the reading windows of one CSV file, and is the row that it stands on.
//   while (table.Next()) total += table.ParseInt("Coins", 0);
class CsvTable : public Cells {
 public:
  CsvTable(Project& project, std::string path, Columns columns, bool verbose);

  // Moves on and checks every cell of the new row. False after the last row, and once the run has failed.
  bool Next();

  std::string ParseString(std::string_view column) const override;
  int ParseInt(std::string_view column, int whenEmpty = -1) const override;
  float ParseFloat(std::string_view column, float whenEmpty = -1) const override;
  bool ParseBool(std::string_view column) const override;
  void Fail(std::string_view column, std::string_view problem) const override;

 private:
  const CSVReader::Line& line() const { return lines_[linesRead_ - 1]; }
  void Check(const std::string& column, Kind kind) const;
  void LogProgress() const;

  Project& project_;
  std::string path_;
  Columns columns_;
  bool verbose_;
  std::vector<CSVReader::Line> lines_;
  size_t linesRead_ = 0;
};

// The record that the following rows add to. Before the first is started, what they add is lost.
template <class T>
class Current {
 public:
  void Start(std::vector<T>& list, T record = {}) { listed_ = &list.emplace_back(std::move(record)); }
  bool isStarted() const { return listed_ != nullptr; }
  T& operator*() { return listed_ ? *listed_ : unlisted_; }
  T* operator->() { return &**this; }

 private:
  T* listed_ = nullptr;
  T unlisted_;
};

}  // namespace potluck::import_tool
