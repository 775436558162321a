#pragma once

#include "engine/core/core.h"

namespace potluck {

class ActionAssistArrow;
class Ingredient;
class IngredientData;
class PlayerTable;
class SlotUI;
class Tool;
class ToolData;

// Suggests the next useful thing to do on the local table once the player has been idle for a moment.
class ActionAssistController : public Component {
 public:
  static constexpr int BURNED_INGREDIENT_ID = 21;

  static inline Instance<ActionAssistController> instance;

  void HideAssist();
  void HideAssist(const Object* assistObject);  // only if that is the hint on show

  // Set by the scene.
  Ref<PlayerTable> _playerTable;
  Ref<ActionAssistArrow> _arrow;
  Ref<Object> _binTargetObj;
  float _arrowStartOffset = 0;
  float _arrowToToolOffset = 0, _arrowToRecipeOffset = 0, _arrowToRequestOffset = 0, _arrowToBintOffset = 0;
  float _assistCountDownDuration = 3;  // idle seconds
  float _assistCountDownDurationDuringFTUE = 0.5f;

 private:
  void Awake() override { instance = this; }
  void Update() override;

  float idleDuration() const;
  bool hintHasLostItsObject() const;

  // Each tells whether it has shown a hint.
  bool TryAssistIngredients();
  bool TryAssistIngredient(Ingredient& food);
  bool TryAssistTools();
  bool TryAssistBin();
  bool TryAssistFoodCrate();

  // Where an ingredient could go.
  Object* CheckIngredentInAllRecipe(const IngredientData& food) const;
  Object* CheckIngredentRequestInAllPlayer(const IngredientData& food) const;
  Tool* FindToolFor(const Ingredient& food) const;
  Tool* GetEmptyTool(const ToolData* tool) const;

  void ShowAssist(Object& actionAssist, SlotUI& slot);
  void ShowArrowAssist(Ingredient& food, Object* target, float endOffset);

  float _assistCountDown = 0;
  Ref<Object> _currentAssistObject;
  Ref<Object> _currentAssistOriginalParent;
  const IngredientData* _hintedFood = nullptr;
};

}  // namespace potluck
