/*
 * Colours the graphics of its own object; a later change of color needs another call.
 */
#include "foundation/aids/pallette_helper.h"

#include "engine/ui/graphic.h"

namespace potluck {

void PalletteHelper::SetColorOnComponent() {
  for (Graphic* graphic : object().GetComponents<Graphic>()) graphic->color = color;
}

}  // namespace potluck
