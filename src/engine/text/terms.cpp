/*
 * Looks up translated texts by key and fills in their parameters. `Tables` reads every CSV file
 * under Texts when it is constructed, one set for each device. `Translate` tries the current
 * language, then the fallback, and passes what it finds to `Fill`, which leaves the choice between
 * singular and plural to `Agreeing`. Changing the language only changes which table is searched
 * first.
 */
#include "engine/text/terms.h"

#include <map>
#include <set>

#include "engine/core/device.h"
#include "engine/core/lists.h"
#include "engine/core/per_device.h"
#include "engine/data/csv.h"
#include "engine/text/rich_text.h"

namespace potluck {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {{"en", "English"}, {"es", "Spanish"}};

struct Tables {
  Tables() {
    for (const std::string& path : App::Assets().List("Texts")) {
      if (path.ends_with(".csv")) Read(path);
    }
  }

  // Each column after the first is a language, named by its header. Files add to the same tables,
  // and where two give the same term the one read later wins.
  void Read(const std::string& path) {
    const std::vector<CsvRow> rows = ParseCsv(App::Assets().Read(path).value_or(""));
    if (rows.empty() || ElementOrDefault(rows[0], 0) != "Term") return Log::Error("{}: no column \"Term\"", path);
    const CsvRow& header = rows[0];
    for (size_t column = 1; column < header.size(); ++column) {
      if (!Contains(languages, header[column])) languages.push_back(header[column]);
      auto& table = translations[header[column]];
      for (size_t i = 1; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        // Rows may be shorter than the header. Empty cells are left out, so that `Translate` falls
        // back instead of showing nothing. A written "\n" becomes a real line break.
        if (column < row.size() && !row[column].empty()) table[row[0]] = Replace(row[column], "\\n", "\n");
      }
    }
  }

  using Table = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Table, std::less<>> translations;  // by language
  // Starts with the fallback, which is thus on offer even when no file has a column for it.
  std::vector<std::string> languages{std::string(Terms::kFallbackLanguage)};
  std::string language{Terms::kFallbackLanguage};
  // Keys already warned about, so that a text asked for at every frame logs once.
  std::set<std::string> reported;
};

const PerDevice<Tables> tables;

// "{num|one|other}" is the form of a word that agrees with the count in "num": the first for 1, the second otherwise.
// The count may be dressed in tags, as a larger "1".
std::string_view Agreeing(std::string_view count, std::string_view forms) {
  const size_t bar = forms.find('|');
  if (bar == forms.npos) return forms;
  // Without the tags "<b>1</b>" is still a "1", so "egg|eggs" gives "egg".
  const std::string bare = StripTags(count);
  return bare == "1" || bare == "-1" ? forms.substr(0, bar) : forms.substr(bar + 1);
}

// One pass, so that braces in a value are never taken for another parameter.
std::string Fill(std::string_view pattern, const TermParameters& parameters) {
  std::string filled;
  while (!pattern.empty()) {
    // With "num" at 2, "{num} {num|egg|eggs}" becomes "2 eggs".
    const size_t end = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
    const std::string_view inside = end == pattern.npos ? std::string_view() : pattern.substr(1, end - 1);
    const size_t bar = inside.find('|');
    const auto parameter =
        end == pattern.npos ? parameters.end()
                            : std::ranges::find(parameters, inside.substr(0, bar), &TermParameters::value_type::first);
    const bool known = parameter != parameters.end();
    // An unknown name keeps its braces: only the front character is copied, and a parameter
    // further on is still found.
    if (!known) {
      filled += pattern.front();
      pattern.remove_prefix(1);
      continue;
    }
    filled +=
        bar == inside.npos ? std::string_view(parameter->second) : Agreeing(parameter->second, inside.substr(bar + 1));
    pattern.remove_prefix(end + 1);
  }
  return filled;
}

}  // namespace

const std::string* Terms::Find(std::string_view key) { return Find(key, Language()); }

// The pointer leads into the device's tables, and null means that the language or the key is
// absent. An absent key is not logged here.
const std::string* Terms::Find(std::string_view key, std::string_view language) {
  const auto table = tables->translations.find(language);
  if (table == tables->translations.end()) return nullptr;
  const auto entry = table->second.find(key);
  return entry != table->second.end() ? &entry->second : nullptr;
}

std::string Terms::Translate(std::string_view key, const TermParameters& parameters) {
  if (key.empty()) return {};
  const std::string* translation = Find(key);
  if (!translation) translation = Find(key, kFallbackLanguage);
  if (translation) return Fill(*translation, parameters);

  if (tables->reported.emplace(key).second) Log::Warning("Missing term: {}", key);
  // Makes something readable of the key: "Menu/Start_Game" gives "Start Game". Without a slash
  // `rfind` gives npos, which plus 1 wraps to 0 and takes the whole key.
  return Replace(key.substr(key.rfind('/') + 1), "_", " ");
}

const std::vector<std::string>& Terms::Languages() { return tables->languages; }
const std::string& Terms::Language() { return tables->language; }

void Terms::SetLanguage(std::string_view code) {
  // An unknown code changes nothing, so the current language is always one of the list.
  if (Contains(tables->languages, code)) tables->language = code;
}

std::string Terms::LanguageName(std::string_view code) {
  for (const auto& [known, name] : kLanguageNames) {
    if (known == code) return std::string(name);
  }
  return std::string(code);
}

}  // namespace potluck
