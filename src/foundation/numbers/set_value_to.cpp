/*
 * Writes the value into its text, which is looked up when unset.
 */
#include "foundation/numbers/set_value_to.h"

#include "engine/ui/text.h"

namespace potluck {

void SetValueTo::UpdateTMPValue() {
  if (!text) text = GetComponent<Text>();
  if (text) text->text = std::to_string(value);
}

}  // namespace potluck
