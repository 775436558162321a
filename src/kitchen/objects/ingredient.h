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
  void SetAppearAnimation(bool isSpawn);
  void TriggerRapidTap();
  void TriggerFlip();

  IngredientData* ingredientData = nullptr;

  // Set by the template.
  float OffsetWhenOnTool = 0;  // height above the middle of the slot
  Ref<Image> image_Changed;    // shown in place of `image` inside a tool
  Ref<ActionAssist> actionAssist;
  Ref<Animator> main_anim;
  Hook NormalSpawn, ChangeImageOnTool, IsPlate, NotPlate;

  bool flying = false;  // a passing animation moves it

 private:
  void OnEnable() override;
  void Update() override;

  Routine RefreshAtEndOfFrame();
  void Settle();
};

}  // namespace potluck
