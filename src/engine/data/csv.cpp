#include "engine/data/csv.h"

#include <algorithm>

namespace potluck {
namespace {

// Takes one cell off the front, up to but without the comma or line break that ends it.
std::string TakeCell(std::string_view& text) {
  std::string cell;
  // A doubled quote reads as two quoted stretches that touch.
  for (bool first = true; text.starts_with('"'); first = false) {
    const size_t closing = std::min(text.find('"', 1), text.size());
    if (!first) cell += '"';
    cell += text.substr(1, closing - 1);
    text.remove_prefix(std::min(closing + 1, text.size()));
  }
  const std::string_view plain = text.substr(0, text.find_first_of(",\r\n"));
  text.remove_prefix(plain.size());
  return cell.append(plain);
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::vector<CsvRow> rows;
  for (size_t start; (start = text.find_first_not_of("\r\n")) != text.npos;) {
    text.remove_prefix(start);
    CsvRow& row = rows.emplace_back(1, TakeCell(text));
    while (text.starts_with(',')) {
      text.remove_prefix(1);
      row.push_back(TakeCell(text));
    }
  }
  return rows;
}

}  // namespace potluck
