/*
 * Builds label texts out of translated terms, each class at its own moment.
 */
#include "foundation/localization/text_combiners.h"

#include "engine/ui/text.h"

namespace potluck {

void LocalizedStringCombiner::Awake() {
  // The result replaces `format` itself, so the placeholders are used up after this one pass.
  for (int i = 0; i < Count(listOfTerms); ++i)
    format = Replace(format, Format("{{{}}}", i), listOfTerms[i].Translation());
  if (Text* label = GetComponent<Text>()) label->text = format;
}

void MultipleTextCombiner::OnLocalize() {
  constexpr char kSeparator = '\x1f';  // in no translation
  const auto pieces = Split(Replace(term.Translation(), "{*}", {&kSeparator, 1}), kSeparator);
  for (int i = 0; i < Count(pieces); ++i) {
    // Pieces beyond the listed texts are dropped, and texts beyond the pieces keep what they show.
    if (Text* label = ElementOrDefault(listOfTexts, i)) label->text = pieces[i];
  }
}

void TermAsParameter::OnEnable() {
  if (paramComp) paramComp->SetParameter(paramKey, term.Translation());
}

}  // namespace potluck
