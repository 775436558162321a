#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"

namespace potluck {

// The game's front of the term tables: translation with a fallback, the choice of language, and terms on texts.
class Localization : public Component {
 public:
  static inline Instance<Localization> instance;
  static constexpr std::string_view defaultLan = "en";

  // In the current language, else in English, else the default text.
  static std::string Term(std::string_view key, std::string_view defaultText = "");
  static bool KeyExists(std::string_view key);  // in the current language
  // A translated format with "{0}", "{1}", ... filled in order.
  static std::string Fill(std::string_view key, std::string_view defaultText, const std::vector<std::string>& values);
  // A time left, written the same by every countdown of the game: the whole hours (which may pass 23), the minutes
  // and the seconds.
  static std::string Countdown(int hours, int minutes, int seconds);
  // The same in a small bubble, in the same units: the hours large over the minutes and seconds, or under an hour the
  // minutes and seconds alone.
  static std::string StackedCountdown(int hours, int minutes, int seconds);

  // Languages. A change is stored in the device settings.
  static const std::vector<std::string>& supportedLanguages();
  static std::string GetSupportedLanguage(int id);
  static int currentLanguage();               // an index into supportedLanguages
  static void SetCurrentLanguage(int index);  // wraps round in both directions
  static void ChangeLanguage(std::string_view code);
  static void SetToDefault() { ChangeLanguage(defaultLan); }
  static std::string GetCurrentLanguageCode();
  static std::string GetCurrentLanguage();     // its name
  static std::string GetCurrentLocLanguage();  // its name, translated

  // These act on the text of the component's object, and do nothing without one.
  static std::string GetTerm(const Component* component);
  static void SetTermToObject(const Component* component, std::string_view term, std::string_view secondaryTerm = "");
  static void SetTermToObjectDef(const Component* component, std::string_view term, std::string_view defaultTerm);
  static void SetParameter(const Component* component, std::string_view name, std::string_view value);

 private:
  void Awake() override;
};

}  // namespace potluck
