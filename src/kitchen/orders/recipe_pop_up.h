#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace potluck {

class CanvasGroup;
class Image;
class IngredientData;
class RecipeData;
class Text;
class ToolData;

// The cells of the recipe popup.
class IngredientSlot : public Component {
 public:
  Ref<Image> ingredientImage;
};

class ActionSlot : public Component {
 public:
  Ref<Image> actionImage;
  Ref<CanvasGroup> group;
};

class RecipePopUpAction : public Component {
 public:
  Ref<Text> actionText;
  Ref<Image> actionImage;
};

// Explains the ticket that is being held: a column for each ingredient with the tools that make it, and the tool that
// finishes the dish.
class RecipePopUp : public Component {
 public:
  struct UseSprites {
    Sprite empty, cookingPot, choppingBoard, fryingPan, grill, oven, sink;
  };

  static inline StaticEvent<> OnClosed;

  void onClosed() { OnClosed(); }

  // Set by the scene.
  std::string BoilItTerm, BakeItTerm;
  std::array<Ref<Object>, 2> ingredientsLists;  // by step
  Ref<Object> ingredientColumnSpawn1, ingredientColumnSpawn2;
  Template ingredientColumnPrefab, ingredientSlotPrefab, actionSlotPrefab;
  Ref<RecipePopUpAction> action;
  Ref<Text> recipeNameText;
  Ref<Image> timeFill;
  Ref<Image> customerSatisfaction;
  UseSprites useSprites;
  bool spawnWash = false;  // the next column shows the sink in its first cell

 private:
  void Awake() override;

  void Describe(RecipeData& recipe);
  void Follow(RecipeData& recipe, float currentTime, const Sprite& face);
  void DeleteEntries();
  void AssignMainActionImage(const ToolData& tool);
  void SetPopUpUI(const std::vector<IngredientData*>& ingredients, Object& ingredientColumnSpawn);
  void GenerateActionSlots(const std::vector<ToolData*>& toolsToUse, Object& ingredientColumn);
  Sprite PictureOf(const ToolData& tool) const;
};

}  // namespace potluck
