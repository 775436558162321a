#pragma once

#include "engine/core/core.h"

namespace potluck {

class Text;

// Reveals the text of its object by one more character each frame.
class AutoType : public Component {
 public:
  enum class Mode { RevealInCharacters, RevealInWords };  // only the first reveals anything

  void OnStart() { OnStartTyping(); }
  void OnDone() { OnDoneTyping(); }

  // Set by the scene.
  bool loop = false;
  Mode typeMode = Mode::RevealInCharacters;
  Hook OnStartTyping, OnDoneTyping;

 private:
  void Start() override;
  Routine RevealCharacters(Ref<Text> label);
};

}  // namespace potluck
