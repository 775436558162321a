/*
 * Turns the CSV text of a design sheet into rows of cells keyed by column name. Read splits the
 * text into lines, takes the names from the first, and cleans the cells of lines inside a reading
 * window. SplitLines and SplitCells return views into the text they are given, which must outlive
 * them, while the finished rows own their strings.
 */
#include "tools/import/csv_reader.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace potluck::import_tool::CSVReader {

std::vector<Line> Read(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  // Safe for empty text too, as both split functions return at least one piece.
  const std::vector<std::string_view> header = SplitCells(lines.front());

  std::vector<Line> rows;
  bool reading = false;
  for (size_t index = 1; index < lines.size(); ++index) {
    const std::vector<std::string_view> cells = SplitCells(lines[index]);
    if (!reading && cells.front() != START_READING) continue;
    reading = cells.front() != STOP_READING;

    Line& row = rows.emplace_back();
    row.number = static_cast<int>(index) + 1;
    // A short row simply lacks its last columns, which CsvTable::Check then reports.
    for (size_t i = 0; i < std::min(header.size(), cells.size()); ++i) {
      row.cells[std::string(header[i])] = CleanCell(cells[i]);
    }
  }
  return rows;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
  }
  lines.push_back(text);
  return lines;
}

// A comma separates when an even number of quotes follows it, which also settles a line with a stray quote.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  // In a,"b,c",d the commas have 2, 1 and 0 quotes ahead, so only the middle one stays inside a
  // cell.
  auto quotesAhead = std::ranges::count(line, '"');
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAhead;
    if (line[i] != ',' || quotesAhead % 2 != 0) continue;
    cells.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

// Doubled quotes shrink before the outer pair goes: "5"" pan" ends as 5" pan.
std::string CleanCell(std::string_view cell) { return Replace(UnquoteString(Replace(cell, "\"\"", "\"")), "\\", ""); }

std::string_view UnquoteString(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace potluck::import_tool::CSVReader
