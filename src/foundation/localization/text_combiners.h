#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/text/terms.h"

namespace potluck {

class Text;

// Shows `format` on the text of its object, with "{0}", "{1}"... replaced by the translations of its terms.
class LocalizedStringCombiner : public Component {
 public:
  std::vector<Term> listOfTerms;
  std::string format;

 private:
  void Awake() override;
};

// Spreads one translation over several texts, split at every "{*}".
class MultipleTextCombiner : public Component {
 public:
  Term term;
  std::vector<Ref<Text>> listOfTexts;

  void OnLocalize();  // wire it to a text's onLocalize
};

// Sets a parameter of a text to the translation of another term, whenever it is enabled.
class TermAsParameter : public Component {
 public:
  Ref<Text> paramComp;
  std::string paramKey;
  Term term;

 private:
  void OnEnable() override;
};

}  // namespace potluck
