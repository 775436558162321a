/*
 * An ingredient's look follows its food data and the tool it lies on. Become swaps the food in
 * place, ChangeImage picks between the plain and the in-tool picture, and a routine started on
 * each enable refreshes the picture and raises the plate hooks at the end of the frame. The
 * position is set again every frame unless flying is on.
 */
#include "kitchen/objects/ingredient.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/hints/action_assist.h"
#include "kitchen/objects/tool.h"
#include "kitchen/table/slot_ui.h"

namespace potluck {

void Ingredient::Become(IngredientData& food) {
  data = ingredientData = &food;
  // The new food has not been replaced yet, so hints may consider it again.
  outputSent = false;
  image->sprite = food.GetIcon();
  NormalSpawn();
}

bool Ingredient::InCorrectTool() const {
  const ToolData* tool = slot && slot->currentTool ? slot->currentTool->toolData() : nullptr;
  return tool && ingredientData && tool->CanCookFood(*ingredientData);
}

void Ingredient::ChangeImage() {
  if (!slot || !ingredientData) return;
  if (!InCorrectTool()) {
    image->sprite = ingredientData->GetIcon();
    return NormalSpawn();
  }
  if (actionAssist) actionAssist->CloseAll();
  // Without an in-tool icon neither the sprite nor the hook is touched, and the present picture
  // stays.
  if (const Sprite inTool = ingredientData->GetIconInTool()) {
    image_Changed->sprite = inTool;
    ChangeImageOnTool();
  }
}

Vec2 Ingredient::restingPlace() const { return {0, slot && slot->currentTool ? OffsetWhenOnTool : 0}; }

void Ingredient::TriggerRapidTap() { main_anim->Play("Ingredient_QuickTap"); }
void Ingredient::TriggerFlip() { main_anim->Play("Ingredient_Flip"); }

void Ingredient::OnEnable() { StartRoutine(RefreshAtEndOfFrame()); }

void Ingredient::Update() {
  if (!flying) object().SetLocalPosition(restingPlace());
}

// By then a spawn or a move has given it its data and its slot.
Routine Ingredient::RefreshAtEndOfFrame() {
  co_await EndOfFrame();
  ChangeImage();
  ingredientData && ingredientData->isPlate ? IsPlate() : NotPlate();
}

}  // namespace potluck
