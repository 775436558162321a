/*
 * Measures the label on its own object and gives the target that height plus the padding.
 */
#include "foundation/layout/resize_tmpro_rect.h"

#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace potluck {

void ResizeTMProRect::OnEnable() {
  if (resizeOnEnabled) StartRoutine(ResizeAtEndOfFrame());
}

Routine ResizeTMProRect::ResizeAtEndOfFrame() {
  // Text that is set later in the enabling frame is measured too.
  co_await EndOfFrame();
  UpdateSize();
}

void ResizeTMProRect::UpdateSize() {
  Text* label = GetComponent<Text>();
  if (!label || !target) return Log::Warning("Probably missing reference.");
  const float height = label->PreferredHeight() + verticalPadding;
  // A layout group can overrule a size set directly, so a target with a layout element gets a
  // preferred height instead.
  if (auto* element = target->GetComponent<LayoutElement>()) {
    element->preferredHeight = height;
  } else {
    target->SetSize({target->size().x, height});
  }
}

void ResizeTMProRect::CalculatePaddingForMe() {
  Text* label = GetComponent<Text>();
  if (!label || !target) return;
  const auto* element = target->GetComponent<LayoutElement>();
  // Reverses UpdateSize: a box of 120 around a text of 90 gives a padding of 30.
  verticalPadding = (element ? element->preferredHeight : target->size().y) - label->PreferredHeight();
}

}  // namespace potluck
