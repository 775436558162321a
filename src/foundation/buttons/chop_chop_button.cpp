/*
 * Each tap adds an equal share to the bar, and enabling empties it.
 */
#include "foundation/buttons/chop_chop_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace potluck {

void ChopChopButton::Awake() {
  if (button) button->onClick.Add(this, &ChopChopButton::OnTap);
}

void ChopChopButton::OnTap() {
  // With TapHowManyTimes at 4 the bar goes 0.25, 0.5, 0.75, 1, so the fourth tap is the first to
  // raise buttonFunction.
  SetAmount(std::min(amount + 1 / TapHowManyTimes, 1.f));
  if (amount >= 1) buttonFunction();
}

void ChopChopButton::SetAmount(float share) {
  amount = share;
  if (fill) fill->fillAmount = share;
}

}  // namespace potluck
