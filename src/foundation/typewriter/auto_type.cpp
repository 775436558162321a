#include "foundation/typewriter/auto_type.h"

#include "engine/ui/text.h"

namespace potluck {
namespace {

constexpr float kSecondsShownWhole = 1;

}  // namespace

void AutoType::Start() {
  Text* label = GetComponent<Text>();
  if (label && typeMode == Mode::RevealInCharacters) StartRoutine(RevealCharacters(label));
}

Routine AutoType::RevealCharacters(Ref<Text> label) {
  OnStart();
  do {
    // Counted afresh each frame, since the text may change meanwhile.
    for (int shown = 0; shown <= label->CharacterCount(); ++shown) {
      label->maxVisibleCharacters = shown;
      co_await NextFrame();
    }
    co_await Seconds(kSecondsShownWhole);
  } while (loop);
  OnDone();
}

}  // namespace potluck
