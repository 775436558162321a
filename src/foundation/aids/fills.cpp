/*
 * Copies a fill from the parent's image on every Update, or raises one by a step on request; a
 * missing image is skipped.
 */
#include "foundation/aids/fills.h"

#include "engine/ui/image.h"

namespace potluck {

void CopyFillOffset::Update() {
  auto* own = GetComponent<Image>();
  const Image* model = object().parent() ? object().parent()->GetComponent<Image>() : nullptr;
  if (own && model) own->fillAmount = model->fillAmount;
}

void Controller::IncreaseFill(Object* FillTarget) {
  Image* image = FillTarget ? FillTarget->GetComponent<Image>() : nullptr;
  // With the default step of 0.1, a fill of 0.95 ends at 1, not 1.05.
  if (image) image->fillAmount = Clamp01(image->fillAmount + ClickFill_Amount);
}

}  // namespace potluck
