/*
 * Cuts a paragraph into strokes, then appends one stroke to the label after each delay. OnEnable
 * has to find the label first, since StartTyping does nothing without it. A new start stops the
 * running routine and begins again from an empty label.
 */
#include "foundation/typewriter/type_sentence.h"

#include "engine/ui/text.h"
#include "foundation/common/objects.h"

namespace potluck {
namespace {

std::string_view TakeCharacter(std::string_view& text) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so "é", stored as C3 A9, is taken as one
  // character of two bytes.
  size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  const std::string_view character = text.substr(0, length);
  text.remove_prefix(length);
  return character;
}

}  // namespace

void TypeSentence::OnEnable() {
  dialogueText = GetComponent<Text>();
  if (!dialogueText) return;
  sentence = dialogueText->text;
  SetAllActive(continueObj, false);
  if (playOnEnabled) StartTyping();
}

void TypeSentence::OnDisable() {
  if (!dialogueText) return;
  // Put back because the next OnEnable reads the label into `sentence` again, and would otherwise
  // keep half-typed text.
  dialogueText->text = sentence;
  StopAllRoutines();
}

void TypeSentence::StartTyping(std::optional<std::string> customSentence) {
  if (!dialogueText) return;
  finished = false;
  if (customSentence) paragraph = std::move(*customSentence);
  StopAllRoutines();  // two paragraphs at once would interleave
  StartRoutine(Type());
}

int TypeSentence::CheckWithColor(std::string_view mark) const {
  const auto set = std::ranges::find(colorSets, mark, &ColorHTML::colorMarker);
  return set == colorSets.end() ? -1 : static_cast<int>(set - colorSets.begin());
}

// Each coloured character carries a whole tag, so that a half-typed text never shows a broken one.
std::vector<std::string> TypeSentence::Keystrokes() const {
  std::vector<std::string> strokes;
  int openSet = -1;
  for (std::string_view rest = paragraph; !rest.empty();) {
    const std::string_view character = TakeCharacter(rest);
    const int set = CheckWithColor(character);
    // With a set of marker * and colour red, "a*b*c" gives a, <color=red>b</color> and c. Another
    // set's marker inside an open stretch is typed as coloured text.
    if (set >= 0 && (openSet < 0 || set == openSet)) {
      openSet = openSet < 0 ? set : -1;
    } else if (openSet >= 0) {
      strokes.push_back(Format("<color={}>{}</color>", colorSets[openSet].specialColor, character));
    } else {
      strokes.emplace_back(character);
    }
  }
  return strokes;
}

Routine TypeSentence::Type() {
  dialogueText->text.clear();
  for (const std::string& stroke : Keystrokes()) {
    dialogueText->text += stroke;
    co_await Seconds(charDelay);
  }
  co_await Seconds(charDelay);
  SetAllActive(continueObj, true);
  finished = true;
}

}  // namespace potluck
