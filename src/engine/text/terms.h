#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace potluck {

// Values for the "{name}" places of a translation.
using TermParameters = std::vector<std::pair<std::string, std::string>>;

// The device's term tables: every Assets/Texts/*.csv, with a column "Term" and one for each language code.
class Terms {
 public:
  static constexpr std::string_view kFallbackLanguage = "en";

  // The translation in the current language, or in the given one; null when there is none.
  static const std::string* Find(std::string_view key);
  static const std::string* Find(std::string_view key, std::string_view language);
  // Falls back to English. An unknown term is warned of once, and reads as the last part of its key.
  static std::string Translate(std::string_view key, const TermParameters& parameters = {});

  // Language codes, English first.
  static const std::vector<std::string>& Languages();
  static const std::string& Language();
  // Texts that show a term translate it again. An unknown code changes nothing.
  static void SetLanguage(std::string_view code);
  static std::string LanguageName(std::string_view code);
};

// Names one term: Term("Common/Stay").
struct Term {
  std::string key;

  Term() = default;
  explicit Term(std::string key) : key(std::move(key)) {}

  std::string Translation() const { return Terms::Translate(key); }
  bool operator==(const Term&) const = default;
};

}  // namespace potluck
