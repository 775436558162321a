/*
 * Serves the rows of a CSV design table one at a time, each checked against the declared columns
 * before a caller reads it. The constructor loads the file, and Next moves on and checks. A bad
 * cell fails the whole project run, which makes Next return false and so ends the caller's loop.
 */
#include "tools/import/csv_table.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "tools/import/project.h"

namespace potluck::import_tool {
namespace {

// Nothing is returned for any other word, so Objection can tell a wrong word from a plain "false".
std::optional<bool> ParseWord(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

// What the text should have been; null when it is fine.
const char* Objection(std::string_view text, Kind kind) {
  switch (kind) {
    // Text that is no number at all passes here and is later read as -1; only a number that isn't
    // whole is refused.
    case Kind::Whole: return ParseInt(text) || !ParseDouble(text) ? nullptr : "a whole number";
    case Kind::StrictWhole: return ParseInt(text) ? nullptr : "a whole number";
    case Kind::StrictDecimal: return ParseFloat(text) ? nullptr : "a number";
    case Kind::StrictBoolean: return ParseWord(text).has_value() ? nullptr : "true or false";
    default: return nullptr;
  }
}

}  // namespace

Columns& Columns::Add(Kind kind, std::initializer_list<std::string> names) {
  for (const std::string& name : names) all_.emplace_back(name, kind);
  return *this;
}

// Both ends are included: 1 to 3 adds three columns.
Columns& Columns::AddNumbered(Kind kind, std::string_view prefix, int first, int last) {
  for (int number = first; number <= last; ++number) all_.emplace_back(Format("{}{}", prefix, number), kind);
  return *this;
}

Kind Columns::KindOf(std::string_view name) const {
  for (const auto& [known, kind] : all_) {
    if (known == name) return kind;
  }
  Log::Fatal(Format("The importer reads the column \"{}\" without listing it", name));
}

CsvTable::CsvTable(Project& project, std::string path, Columns columns, bool verbose)
    : project_(project), path_(std::move(path)), columns_(std::move(columns)), verbose_(verbose) {
  // An unreadable file counts as empty text and gives no rows.
  if (!project.failed()) lines_ = CSVReader::Read(project.ReadFile(path_).value_or(""));
  LogProgress();
}

bool CsvTable::Next() {
  if (project_.failed() || linesRead_ == lines_.size()) return false;
  ++linesRead_;
  // Goes through all columns before testing for failure, so one row can report several bad cells.
  for (const auto& [column, kind] : columns_.all()) Check(column, kind);
  if (project_.failed()) return false;
  LogProgress();
  return true;
}

std::string CsvTable::ParseString(std::string_view column) const {
  // An absent column reads like an empty cell; Check is what tells them apart.
  const auto cell = line().cells.find(column);
  return cell == line().cells.end() ? "" : cell->second;
}

int CsvTable::ParseInt(std::string_view column, int whenEmpty) const {
  if (IsEmpty(column)) return whenEmpty;
  // The kind decides the rounding: 2.1 gives 3 when RoundedUp but 2 when Decimal. Unreadable text
  // gives -1, not whenEmpty.
  switch (columns_.KindOf(column)) {
    case Kind::RoundedUp: return CeilToInt(ParseFloat(column));
    case Kind::Decimal:
    case Kind::StrictDecimal: return RoundToInt(ParseFloat(column));
    default: return potluck::ParseInt(ParseString(column)).value_or(-1);
  }
}

float CsvTable::ParseFloat(std::string_view column, float whenEmpty) const {
  return IsEmpty(column) ? whenEmpty : potluck::ParseFloat(ParseString(column)).value_or(-1);
}

bool CsvTable::ParseBool(std::string_view column) const { return ParseWord(ParseString(column)).value_or(false); }

void CsvTable::Fail(std::string_view column, std::string_view problem) const {
  project_.Fail(Format("{}, row {}, column \"{}\": {}", path_, line().number, column, problem));
}

void CsvTable::Check(const std::string& column, Kind kind) const {
  const auto cell = line().cells.find(column);
  if (cell == line().cells.end()) return Fail(column, "missing from the header, or the row is too short");
  // An empty cell is fine for every kind, since the parse methods have a value for it.
  if (cell->second.empty()) return;
  if (const char* wanted = Objection(cell->second, kind))
    Fail(column, Format("\"{}\" is not {}", cell->second, wanted));
}

void CsvTable::LogProgress() const {
  if (verbose_) Log::Info("<color=yellow>line:{}</color>", linesRead_);
}

}  // namespace potluck::import_tool
