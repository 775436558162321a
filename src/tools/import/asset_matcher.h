#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/import/csv_table.h"
#include "tools/import/project.h"
#include "tools/import/sheet.h"

namespace potluck::import_tool {

// A table whose rows name existing data assets.
struct AssetTable {
  std::string_view folder;
  std::string_view keyColumn;
  bool trimsKey = true;
  std::string_view idColumn;  // checked on the worksheet route; may be empty

  // The wording of its messages.
  std::string_view title;
  std::string_view noun;
  std::string_view idAdvice;

  std::string KeyOf(const Cells& row) const {
    const std::string cell = row.ParseString(keyColumn);
    return trimsKey ? std::string(Trim(cell)) : cell;
  }
  void LogBreakLine() const { Log::Info("{} list Break line reached", title); }
};

// Rebuilds a list of the design data in the order of a table's rows, so that an asset's id is its position.
// `fill(asset, row)` writes the rest of a row into its asset.
template <class T>
class AssetMatcher {
 public:
  AssetMatcher(Project& project, const AssetTable& table, std::vector<T*>& list)
      : project_(project), table_(table), list_(list), assets_(project.LoadAll<T>(table.folder)) {
    list.clear();
    for (T* asset : assets_) asset->syncMarked = false;
  }

  void ReadCsv(CsvTable rows, auto fill) {
    while (rows.Next() && !IsBreakLine(table_.KeyOf(rows))) {
      if (T* asset = Append(table_.KeyOf(rows))) {
        fill(*asset, rows);
        asset->syncMarked = true;
      }
    }
  }

  void ReadWorksheet(const Sheet& sheet, auto fill) {
    for (const Row& row : sheet) {
      const std::string key = table_.KeyOf(row);
      if (IsBreakLine(key)) return table_.LogBreakLine();
      T* asset = Append(key);
      if (!asset) continue;
      fill(*asset, row);
      if (!table_.idColumn.empty() && row.ParseInt(table_.idColumn) != asset->id) {
        Log::Error("{} ID not match : {}, {}", table_.title, Red(asset->id), table_.idAdvice);
      }
      if (asset->syncMarked) Log::Error("{} name repeated : {}, Check spreadsheet", table_.title, Red(key));
      asset->syncMarked = true;
    }
  }

 private:
  T* Append(const std::string& key) {
    if (key.empty()) return nullptr;
    const auto match = std::ranges::find(assets_, ToUpper(key), [](T* asset) { return ToUpper(asset->objNameEditor); });
    if (match == assets_.end()) {
      Log::Error("No {} data found with name matching {} in Resource folder", table_.noun, Red(key));
      return nullptr;
    }
    (*match)->id = Count(list_);
    project_.MarkChanged(**match);
    return list_.emplace_back(*match);
  }

  Project& project_;
  const AssetTable& table_;
  std::vector<T*>& list_;
  std::vector<T*> assets_;
};

}  // namespace potluck::import_tool
