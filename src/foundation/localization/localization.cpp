/*
 * Looks up terms with fallbacks, fills numbered placeholders and hands terms and parameters to
 * texts. Both ways of choosing a language end in ChangeLanguage, which sets it in the term tables
 * first and saves it after. The current language is read from those tables, not from the save.
 */
#include "foundation/localization/localization.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "foundation/common/utils.h"
#include "services/save/global_save.h"

namespace potluck {
namespace {

// A null component gives a null text, which the callers below take as nothing to do.
Text* TextOf(const Component* component) { return component ? component->GetComponent<Text>() : nullptr; }

}  // namespace

void Localization::Awake() {
  // Only the first to wake is made to survive scene loads; a second one leaves the instance alone.
  if (instance) return;
  instance = this;
  object().SurviveSceneLoads();
}

std::string Localization::Term(std::string_view key, std::string_view defaultText) {
  const std::string* translation = Terms::Find(key);
  // Only a missing entry falls through. A translation that is found but empty is returned as it
  // is.
  if (!translation) translation = Terms::Find(key, defaultLan);
  return translation ? *translation : std::string(defaultText);
}

std::string Localization::Fill(std::string_view key, std::string_view defaultText,
                               const std::vector<std::string>& values) {
  std::string text = Term(key, defaultText);
  // The values go one after another into the same text, so none of them may contain a later
  // placeholder.
  for (std::size_t i = 0; i < values.size(); ++i) text = Replace(text, "{" + std::to_string(i) + "}", values[i]);
  return text;
}

std::string Localization::Countdown(int hours, int minutes, int seconds) {
  // Numbers are not padded: 26, 5 and 9 give "26hr 5m 9s" in the default format.
  return Fill("Common/Countdown", "{0}hr {1}m {2}s",
              {std::to_string(hours), std::to_string(minutes), std::to_string(seconds)});
}

std::string Localization::StackedCountdown(int hours, int minutes, int seconds) {
  if (hours < 1) {
    // Here {0} is the minutes, while in the stacked format below it is the hours, so translations
    // of the two keys are not interchangeable.
    return Fill("Common/Countdown_Minutes", "<size=75%>{0}<size=50%>m</size> {1}<size=50%>s</size></size>",
                {std::to_string(minutes), std::to_string(seconds)});
  }
  return Fill("Common/Countdown_Stacked", "{0}<size=75%>h\n{1}<size=50%>m</size> {2}<size=50%>s</size>",
              {std::to_string(hours), std::to_string(minutes), std::to_string(seconds)});
}

bool Localization::KeyExists(std::string_view key) { return Terms::Find(key) != nullptr; }

const std::vector<std::string>& Localization::supportedLanguages() { return Terms::Languages(); }

std::string Localization::GetSupportedLanguage(int id) {
  if (InRange(supportedLanguages(), id)) return supportedLanguages()[id];
  Log::Error("Get language error : no language {}, return English", id);
  return std::string(defaultLan);
}

// Read from the language in force, so that it is right after a restart too.
int Localization::currentLanguage() { return std::max(IndexOf(supportedLanguages(), Terms::Language()), 0); }

void Localization::SetCurrentLanguage(int index) {
  // At least 1, as the remainder by 0 is undefined. With no languages the index becomes 0, and
  // GetSupportedLanguage falls back to defaultLan.
  const int count = std::max(Count(supportedLanguages()), 1);
  // The remainder of a negative number is negative, hence the second step: with 5 languages, -1
  // becomes 4 and 5 becomes 0.
  ChangeLanguage(GetSupportedLanguage((index % count + count) % count));
}

void Localization::ChangeLanguage(std::string_view code) {
  Utils::Log(Format("Language set to {}", code), "Localization");
  Terms::SetLanguage(code);
  // Read back from the tables, so that the save holds the language in force rather than the code
  // asked for.
  GlobalSave::data->language = Terms::Language();
  GlobalSave::Save();
}

std::string Localization::GetCurrentLanguageCode() { return Terms::Language(); }
std::string Localization::GetCurrentLanguage() { return Terms::LanguageName(Terms::Language()); }

std::string Localization::GetCurrentLocLanguage() {
  return Term("System/Lang_" + GetCurrentLanguageCode(), GetCurrentLanguage());
}

std::string Localization::GetTerm(const Component* component) {
  const Text* text = TextOf(component);
  return text ? text->term() : "";
}

void Localization::SetTermToObject(const Component* component, std::string_view term, std::string_view secondaryTerm) {
  if (Text* text = TextOf(component)) text->SetTerm(std::string(term), std::string(secondaryTerm));
}

void Localization::SetTermToObjectDef(const Component* component, std::string_view term, std::string_view defaultTerm) {
  // KeyExists does not try English, so a term without an entry in the current language gives way
  // to defaultTerm.
  SetTermToObject(component, KeyExists(term) ? term : defaultTerm);
}

void Localization::SetParameter(const Component* component, std::string_view name, std::string_view value) {
  if (Text* text = TextOf(component)) text->SetParameter(name, std::string(value));
}

}  // namespace potluck
