/*
 * Shows one ingredient of a ticket, first as waiting and then as done. Init binds it to the order
 * and picks the done mark, and Done sets the flag from which RefreshOverlays and the pulse in
 * Update take their state.
 */
#include "kitchen/orders/recipe_ingredient.h"

#include "engine/ui/image.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/level_events.h"

namespace potluck {

void RecipeIngredient::Init(Recipe& order, IngredientData& food) {
  rec = order;
  ingredient = &food;
  image->sprite = overlay_image->sprite = food.GetIcon();
  SetOverlay(order.recipeData->toolOutput ? order.recipeData->toolOutput->id : 0);
  RefreshOverlays();
}

void RecipeIngredient::Done(bool recieve) {
  done = true;
  RefreshOverlays();
  if (auto* panel = GetComponent<UIController>()) panel->Show();
  if (!recieve) LevelEvents::instance->OnPutFoodInEvent();
}

void RecipeIngredient::OnOffPulse(bool on) {
  if (!ingredientPulse) return Log::Error("Ingredient pulse object is missing!");
  ingredientPulse->SetActive(on);
}

void RecipeIngredient::Update() {
  if (done) return OnOffPulse(false);
  if (!allowAutoPulse) return;
  // The count needs the whole chain from order to table; an order without a slot gives a null
  // table, which turns the pulse off.
  const PlayerTable* table = rec && rec->slot ? rec->slot->table.get() : nullptr;
  OnOffPulse(table && table->CountIngredient(ingredient) > 0);
}

// Leaves at most one overlay active. An id without an entry, or with an empty one, falls back to
// 0: with three overlays, id 7 shows the first.
void RecipeIngredient::SetOverlay(int index) {
  if (!ElementOrDefault(overlays, index)) index = 0;
  for (int i = 0; i < Count(overlays); ++i) {
    if (overlays[i]) overlays[i]->object().SetActive(i == index);
  }
}

void RecipeIngredient::RefreshOverlays() {
  image->SetEnabled(!done);
  overlay_image->SetEnabled(done);
  for (Image* overlay : overlays) {
    if (overlay) overlay->SetEnabled(done);
  }
}

}  // namespace potluck
