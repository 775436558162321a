#pragma once

#include <vector>

#include "kitchen/objects/object_base_class.h"

namespace potluck {

class IngredientData;
class RecipeData;
class RecipeIngredient;
enum class RecipeState;

// An order in one of its stages: a ticket (`StepRecipe`), cooking in a tool (`ToolRecipe`) or the finished dish
// (`DoneRecipe`). Each stage is an object of its own; the client that acts for the slot has the board replace it.
class Recipe : public ObjectBaseClass {
 public:
  using OnRecipeSolo = Event<int /*customerID*/>;

  // The slot calls one of the two: for a new order or stage, or for one passed from another table.
  virtual void StartRecipe(int /*recipeID*/, int /*time*/) { startDecay = true; }
  virtual void RecieveRecipe(int /*recipeID*/, int /*time*/) { startDecay = true; }

  // Only a ticket takes ingredients.
  bool takesIngredients() const;
  virtual bool CheckFood(const IngredientData* /*food*/) const { return false; }
  virtual void PutFoodIn(int /*foodID*/) {}
  virtual void DoGoodEffect() {}
  virtual std::vector<Ref<RecipeIngredient>> GetRecipeIngredients() const { return {}; }
  void PutPlateIn() { hasPlate = true; }

  void RecipeTrashed() { onRecipeTrashed(linkedCustomer); }

  RecipeState recipeState{};
  RecipeData* recipeData = nullptr;
  std::vector<IngredientData*> ingredients;  // of the current step
  std::vector<bool> ingredientsDone;
  bool hasPlate = false;
  bool isDone = false;    // the step is complete, and the order can no longer be dragged
  float currentTime = 0;  // seconds left
  bool startDecay = false;
  bool allowDecay = true;
  int linkedCustomer = -1;  // in a solo match

  OnRecipeSolo onRecipeDelivered, onRecipeTrashed, onDoneOrderClicked;
  Event<> onFinished;  // the ticket has become a dish without passing through a tool
  Event<int /*foodID*/, bool /*matched*/> onPutFood;

  std::vector<Ref<Image>> skinImages;  // set by the template: they show the finishing tool's recipe states

 protected:
  virtual void Init() {}

  // Has the board delete this stage and spawn the next one, with the time that is left.
  void ReplaceWith(RecipeState next);

 private:
  void Start() final;
  void SetImages();
};

}  // namespace potluck
