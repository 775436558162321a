/*
 * Keeps a device's preferences as a map of strings, loaded from its file at first use. Numbers are
 * formatted and parsed on the way through the string functions. Each change rewrites the whole
 * file.
 */
#include "engine/core/preferences.h"

#include <map>

#include "engine/core/device.h"
#include "engine/core/per_device.h"
#include "engine/core/strings.h"

namespace potluck::Preferences {
namespace {

constexpr std::string_view kFileName = "preferences";

// The file has a line "key=value" for each preference.
std::string Escape(std::string_view text) {
  // The percent sign goes first, or it would escape the escapes added after it. Unescape undoes it
  // last: the literal text %0A is stored as %250A and must not come back as a line break.
  return Replace(Replace(Replace(text, "%", "%25"), "=", "%3D"), "\n", "%0A");
}
std::string Unescape(std::string_view text) {
  return Replace(Replace(Replace(text, "%0A", "\n"), "%3D", "="), "%25", "%");
}

struct Table {
  Table() {
    for (const std::string& line : Split(App::Files().Read(kFileName).value_or(""), '\n')) {
      const std::vector<std::string> pair = Split(line, '=');
      if (pair.size() == 2) values[Unescape(pair[0])] = Unescape(pair[1]);
    }
  }

  void Store() const {
    std::string text;
    for (const auto& [key, value] : values) text += Format("{}={}\n", Escape(key), Escape(value));
    // After a failed write the values in memory keep the change.
    if (!App::Files().Write(kFileName, text)) Log::Error("The preferences could not be stored");
  }

  std::map<std::string, std::string, std::less<>> values;
};

const PerDevice<Table> table;

}  // namespace

bool HasKey(std::string_view key) { return table->values.contains(key); }
// The fallback also covers stored text that is not a number.
int GetInt(std::string_view key, int fallback) { return ParseInt(GetString(key)).value_or(fallback); }
float GetFloat(std::string_view key, float fallback) { return ParseFloat(GetString(key)).value_or(fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto found = table->values.find(key);
  return found == table->values.end() ? std::string(fallback) : found->second;
}

void SetInt(std::string_view key, int value) { SetString(key, Format("{}", value)); }
void SetFloat(std::string_view key, float value) { SetString(key, Format("{}", value)); }

void SetString(std::string_view key, std::string_view value) {
  // An unchanged value costs no write. HasKey is needed because the fallback for a missing key
  // could equal the value, which would then never be stored.
  if (HasKey(key) && GetString(key) == value) return;
  table->values[std::string(key)] = value;
  table->Store();
}

void DeleteKey(std::string_view key) {
  if (table->values.erase(std::string(key)) > 0) table->Store();
}

void DeleteAll() {
  table->values.clear();
  table->Store();
}

}  // namespace potluck::Preferences
