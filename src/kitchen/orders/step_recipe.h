#pragma once

#include <array>
#include <vector>

#include "kitchen/orders/recipe.h"

namespace potluck {

class CustomerSlot;
class Text;

// An order's ticket: the ingredients of one step, and a timer with a face that sours at every eighth of it.
class StepRecipe : public Recipe {
 public:
  static constexpr int kTriggerCount = 8;  // trigger k fires when k eighths of the time are left, and shows face 8 - k

  static inline StaticEvent<RecipeData&> OnRecipeInfoPressed;
  static inline StaticEvent<RecipeData&, float /*currentTime*/, const Sprite& /*face*/> OnRecipeInfoOpen;  // each frame

  void StartRecipe(int recipeID, int time) override;
  void RecieveRecipe(int recipeID, int time) override;

  bool CheckFood(const IngredientData* food) const override;
  void PutFoodIn(int foodID) override;
  void DoGoodEffect() override;
  std::vector<Ref<RecipeIngredient>> GetRecipeIngredients() const override { return recipeIngredients; }

  // The recipe's popup, for as long as the ticket is held.
  void MoreInfoPressed();
  void CloseInfo();

  void FinishRecipeNow();  // a debug shortcut

  // Set by the template.
  float bonusTimeOnAddingIngredient = 0;  // percent of the recipe's time
  Ref<Object> TargetPrefab;
  Ref<Text> recipeNameUI;
  Ref<Image> timer;
  Ref<Object> putInPulse;
  Ref<Object> ingredientImageParent;
  Template recipeIngredientPrefab;
  std::vector<Ref<Object>> emojis;  // from delighted to furious, each with an image
  std::array<Hook, kTriggerCount> onTimers;
  Hook onRecipeStart;
  Hook NoStepsLeft, OneStepLeft, TwoStepsLeft;
  bool stepRecipeDebug = false;

 private:
  void Awake() override;
  void Init() override;
  void Update() override;
  void OnDestroy() override;

  // Ingredients.
  void WriteOut();
  int FindOpenLine(int foodID) const;
  void CheckStepsLeft();
  void CheckDone();
  void SpawnNextStep();

  // The timer.
  float fill() const;
  CustomerSlot* customer() const;
  void Decay();
  void FireDueTrigger();
  void AddBonusTime();
  void ShowEmoji(int face);
  void OrderFailed();
  Sprite shownFace() const;

  void Trace(std::string_view line) const;

  std::vector<Ref<RecipeIngredient>> recipeIngredients;
  std::array<bool, kTriggerCount> timerTriggers{};
  bool recipeStartTriggered = false;
  bool timerOverTriggered = false;
  bool recipeInfoOpen = false;
};

}  // namespace potluck
