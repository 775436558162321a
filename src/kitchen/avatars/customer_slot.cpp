/*
 * Shows a customer's mood by lighting one numbered face, and starts each enabled customer with
 * face 0 and a full timer.
 */
#include "kitchen/avatars/customer_slot.h"

#include "engine/ui/image.h"
#include "foundation/common/objects.h"
#include "foundation/data/data_base.h"
#include "kitchen/kitchen_context.h"

namespace potluck {

void CustomerSlot::ShowRecipeStateEmoji(int face) {
  // A number outside the list turns every face off.
  for (int i = 0; i < Count(emojis); ++i) SetActiveIfPresent(emojis[i], i == face);
}

void CustomerSlot::OnEnable() {
  CharacterSlot::OnEnable();
  emojiColor = ElementOrDefault(DataBase::instance->playerColors, 2).emojiColor;
  if (timerFill) timerFill->fillAmount = 1;
  ShowRecipeStateEmoji(0);
}

}  // namespace potluck
