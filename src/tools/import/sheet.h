#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/import/cells.h"

namespace potluck::import_tool {

class Block;
class Project;
class Sheet;

// One row of a worksheet. It forgives: a missing column warns and reads as empty, and a bad number reads as 0.
class Row : public Cells {
 public:
  Row(const Sheet& sheet, int row) : sheet_(&sheet), row_(row) {}

  std::string ParseString(std::string_view column) const override;
  int ParseInt(std::string_view column, int whenEmpty = -1) const override;
  float ParseFloat(std::string_view column, float whenEmpty = -1) const override;
  bool ParseBool(std::string_view column) const override;  // true, yes, y or 1

  // The cell without its blanks, cut at each separator. Empty pieces are converted too.
  template <class Convert>
  auto ParseSequence(std::string_view column, Convert convert, std::string_view separators = ",") const {
    std::vector<decltype(convert(std::string()))> values;
    for (const std::string& piece : Pieces(column, separators)) values.push_back(convert(piece));
    return values;
  }

  void Warning(std::string_view error) const;
  void Warning(std::string_view error, std::string_view cell) const;
  void Fail(std::string_view column, std::string_view problem) const override;

 private:
  std::vector<std::string> Pieces(std::string_view column, std::string_view separators) const;

  const Sheet* sheet_;
  int row_;
};

// Rows in sheet order.
class RowList {
 public:
  std::vector<Row> rows;

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

  // Each row with a value in the column opens a block. Rows above the first belong to none.
  std::vector<Block> GetBlocks(std::string_view column) const;
};

// A key row, which it reads as, and the rows from that one up to the next key.
class Block : public Row, public RowList {
 public:
  explicit Block(const Row& keyRow) : Row(keyRow) {}
};

// One tab of a workbook. Column names are compared without blanks and letter case.
class Sheet : public RowList {
 public:
  // From the tab exported as CSV. There are no reading windows here: every line that is not blank is a row.
  Sheet(Project& project, std::string title, std::string_view csv);
  Sheet(const Sheet&) = delete;

  const std::string& title() const { return title_; }
  std::optional<std::string_view> GetCell(int row, std::string_view columnName) const;  // none when it is empty
  const Row* RowWhere(std::string_view keyName, std::string_view keyValue) const;

  // An economy sheet is read in stretches, each begun by a mark in its "Read_Start" column.
  std::vector<Row> MarkedRows() const;
  std::vector<Block> MarkedBlocks(std::string_view column) const;

  void Warning(std::string_view error) const;
  void Warning(std::string_view error, std::string_view cell) const;
  void Fail(std::string_view problem) const;
  void Fail(int row, std::string_view column, std::string_view problem) const;

  static constexpr std::string_view kMarkColumn = "Read_Start";

 private:
  Project& project_;
  std::string title_;
  std::map<std::string, size_t> header_;
  std::vector<std::vector<std::string>> cells_;  // by line; the header is line 0
};

}  // namespace potluck::import_tool
