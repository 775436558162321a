/*
 * Holds a worksheet as cleaned text cells and gives typed access to them by row and column name.
 * The constructor splits the CSV, takes the first line as the header and makes a Row for each
 * later line that is not blank. A Row stores just a pointer to its Sheet and a line index, so
 * reads, warnings and errors all go back to the Sheet, which must outlive its rows and blocks.
 * GetBlocks groups rows under key rows, and the Marked methods apply that to the mark column
 * first.
 */
#include "tools/import/sheet.h"

#include <algorithm>

#include "engine/core/log.h"
#include "tools/import/csv_reader.h"
#include "tools/import/project.h"

namespace potluck::import_tool {
namespace {

// Used for the header and for lookups alike, so "Unit Price" and "unitprice" name the same column.
std::string Normalised(std::string_view columnName) { return ToLower(Replace(columnName, " ", "")); }

}  // namespace

std::string Row::ParseString(std::string_view column) const {
  return std::string(sheet_->GetCell(row_, column).value_or(""));
}

int Row::ParseInt(std::string_view column, int whenEmpty) const {
  const auto cell = sheet_->GetCell(row_, column);
  // An empty cell gives whenEmpty, but text that is no number gives 0. The qualifier selects the
  // free function instead of this method.
  return cell ? potluck::ParseInt(*cell).value_or(0) : whenEmpty;
}

float Row::ParseFloat(std::string_view column, float whenEmpty) const {
  const auto cell = sheet_->GetCell(row_, column);
  return cell ? potluck::ParseFloat(*cell).value_or(0) : whenEmpty;
}

bool Row::ParseBool(std::string_view column) const {
  constexpr std::string_view kTrueWords[] = {"true", "yes", "y", "1"};
  return Contains(kTrueWords, ToLower(Trim(ParseString(column))));
}

// "1, 2,,3" gives "1", "2", "" and "3". An empty cell gives no pieces at all, hence the early
// return before the list starts with one empty piece.
std::vector<std::string> Row::Pieces(std::string_view column, std::string_view separators) const {
  const std::string cell = ParseString(column);
  if (cell.empty()) return {};
  std::vector<std::string> pieces(1);
  for (char c : Replace(cell, " ", "")) {
    if (Contains(separators, c)) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

void Row::Warning(std::string_view error) const { sheet_->Warning(error); }
void Row::Warning(std::string_view error, std::string_view cell) const { sheet_->Warning(error, cell); }
void Row::Fail(std::string_view column, std::string_view problem) const { sheet_->Fail(row_, column, problem); }

std::vector<Block> RowList::GetBlocks(std::string_view column) const {
  std::vector<Block> blocks;
  for (const Row& row : rows) {
    // The block is opened before the row is added, so the key row is also the first of the block's
    // rows. With keys A, none, B, the blocks are rows 1 to 2 and row 3.
    if (!row.IsEmpty(column)) blocks.emplace_back(row);
    if (!blocks.empty()) blocks.back().rows.push_back(row);
  }
  return blocks;
}

Sheet::Sheet(Project& project, std::string title, std::string_view csv) : project_(project), title_(std::move(title)) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would become part of the first column's name, and lookups of that
  // column would miss.
  if (csv.starts_with(kByteOrderMark)) csv.remove_prefix(kByteOrderMark.size());

  for (std::string_view line : CSVReader::SplitLines(csv)) {
    // Runs before the line is stored, so the count of cells_ is the index this line is about to
    // get. Blank lines get no Row but still take an index, which keeps later row numbers in step
    // with the lines.
    if (!cells_.empty() && !line.empty()) rows.emplace_back(*this, Count(cells_));
    std::vector<std::string>& cleaned = cells_.emplace_back();
    for (std::string_view cell : CSVReader::SplitCells(line)) cleaned.push_back(CSVReader::CleanCell(cell));
  }
  // If two headers are equal once normalised, the later column is the one that is read.
  for (size_t column = 0; column < cells_[0].size(); ++column) header_[Normalised(cells_[0][column])] = column;
}

// The view points into cells_, so it is valid as long as the sheet is.
std::optional<std::string_view> Sheet::GetCell(int row, std::string_view columnName) const {
  const std::string name = Normalised(columnName);
  const auto column = header_.find(name);
  if (column == header_.end()) {
    Warning("No column " + name);
    return std::nullopt;
  }
  const std::vector<std::string>& line = cells_[row];
  // A line may be shorter than the header; its missing cells read as empty.
  if (column->second >= line.size() || line[column->second].empty()) return std::nullopt;
  return line[column->second];
}

// Returns the first match from the top, or null. The value must match exactly, unlike column
// names.
const Row* Sheet::RowWhere(std::string_view keyName, std::string_view keyValue) const {
  const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.ParseString(keyName) == keyValue; });
  return found == rows.end() ? nullptr : &*found;
}

// A stretch runs up to the next mark or the end of the sheet, so only rows above the first mark
// are left out.
std::vector<Row> Sheet::MarkedRows() const {
  std::vector<Row> marked;
  for (const Block& stretch : GetBlocks(kMarkColumn)) marked.insert(marked.end(), stretch.begin(), stretch.end());
  return marked;
}

// Blocks are cut inside each stretch, so a new mark ends the current block even without a new key.
// Rows between a mark and the first key after it are dropped.
std::vector<Block> Sheet::MarkedBlocks(std::string_view column) const {
  std::vector<Block> blocks;
  for (const Block& stretch : GetBlocks(kMarkColumn)) {
    std::ranges::move(stretch.GetBlocks(column), std::back_inserter(blocks));
  }
  return blocks;
}

void Sheet::Warning(std::string_view error) const { Log::Warning("[{}] {}", title_, error); }
void Sheet::Warning(std::string_view error, std::string_view cell) const { Warning(Format("{}: {}", error, cell)); }
void Sheet::Fail(std::string_view problem) const { project_.Fail(Format("{}: {}", title_, problem)); }

void Sheet::Fail(int row, std::string_view column, std::string_view problem) const {
  // Lines are counted from 0 with the header first, so index 4 is reported as row 5, as a
  // spreadsheet shows it.
  project_.Fail(Format("{}, row {}, column \"{}\": {}", title_, row + 1, column, problem));
}

}  // namespace potluck::import_tool
