#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class Image;
class IngredientData;
class Recipe;

// One line of a ticket. It pulses while its ingredient lies ready on the table, and is ticked off once that is in.
class RecipeIngredient : public Component {
 public:
  void Init(Recipe& order, IngredientData& food);
  void Done(bool recieve);  // `recieve`: it was done before the order came to this table
  void OnOffPulse(bool on);

  bool done = false;
  bool allowAutoPulse = true;
  Ref<Recipe> rec;
  IngredientData* ingredient = nullptr;

  // Set by the template.
  Ref<Object> ingredientPulse;
  Ref<Image> image;
  Ref<Image> overlay_image;          // in place of `image` once done
  std::vector<Ref<Image>> overlays;  // the done mark, by the id of the finishing tool; entry 0 is the default

 private:
  void Update() override;

  void SetOverlay(int index);
  void RefreshOverlays();
};

}  // namespace potluck
