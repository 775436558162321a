#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace potluck {

using CsvRow = std::vector<std::string>;

// Cuts comma-separated text into rows of cells, the header included. A cell in double quotes may hold commas, line
// breaks and doubled quotes. Nothing is trimmed; blank lines and a byte-order mark are dropped.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace potluck
