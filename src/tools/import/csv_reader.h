#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The dialect of the design sheets. Unlike the term tables, a cell here never spans lines.
namespace potluck::import_tool::CSVReader {

inline constexpr std::string_view START_READING = "_start";
inline constexpr std::string_view STOP_READING = "_stop";

struct Line {
  int number = 0;                                         // as a spreadsheet counts: the header is 1
  std::map<std::string, std::string, std::less<>> cells;  // by column name
};

// The lines of every reading window: from one whose first cell is "_start" to one with "_stop", both included.
std::vector<Line> Read(std::string_view text);

std::vector<std::string_view> SplitLines(std::string_view text);
std::vector<std::string_view> SplitCells(std::string_view line);  // at the commas outside quotes
std::string CleanCell(std::string_view cell);
std::string_view UnquoteString(std::string_view text);

}  // namespace potluck::import_tool::CSVReader
