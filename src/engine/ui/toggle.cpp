/*
 * The marks follow isOn at each Update, so even a silent assignment shows.
 */
#include "engine/ui/toggle.h"

namespace potluck {

void Toggle::SetIsOn(bool on) {
  if (std::exchange(isOn, on) != on) onValueChanged(on);
}

void Toggle::Update() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

}  // namespace potluck
