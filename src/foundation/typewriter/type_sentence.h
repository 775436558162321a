#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace potluck {

class Text;

// Types a paragraph into the text of its object, a character at a time, then shows what lets the player go on.
class TypeSentence : public Component {
 public:
  // What lies between two of these markers is typed in the colour.
  struct ColorHTML {
    std::string colorMarker;  // one character
    std::string specialColor;
  };

  void StartTyping(std::optional<std::string> customSentence = std::nullopt);
  int CheckWithColor(std::string_view mark) const;  // the index of its colour set, or -1

  // Set by the scene.
  std::string paragraph;
  bool playOnEnabled = true;
  float charDelay = 0.1f;  // seconds
  std::vector<Ref<Object>> continueObj;
  std::vector<ColorHTML> colorSets;

  bool finished = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::vector<std::string> Keystrokes() const;
  Routine Type();

  Ref<Text> dialogueText;
  std::string sentence;  // what the text showed before
};

}  // namespace potluck
