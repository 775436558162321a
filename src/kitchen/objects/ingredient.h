#pragma once

#include "kitchen/objects/object_base_class.h"

namespace potluck {

class ActionAssist;
class Animator;
class IngredientData;

// Food or a plate. Ingredients are pooled, so all that one shows is set again whenever it is enabled.
class Ingredient : public ObjectBaseClass {
 public:
  void Become(IngredientData& food);
  bool InCorrectTool() const;  // it lies on a tool that processes it
  void ChangeImage();

  // Animations, for the template to wire.
  void TriggerRapidTap();
  void TriggerFlip();

  Vec2 restingPlace() const override;

  IngredientData* ingredientData = nullptr;
  bool outputSent = false;  // the board has been told to replace it

  // Set by the template.
  float OffsetWhenOnTool = 0;  // height above the middle of the slot
  Ref<Image> image_Changed;    // shown in place of `image` inside a tool
  Ref<ActionAssist> actionAssist;
  Ref<Animator> main_anim;
  Hook NormalSpawn, ChangeImageOnTool, IsPlate, NotPlate;

 private:
  void OnEnable() override;
  void Update() override;

  Routine RefreshAtEndOfFrame();
};

}  // namespace potluck
