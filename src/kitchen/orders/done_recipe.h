#pragma once

#include <array>

#include "kitchen/orders/recipe.h"

namespace potluck {

class Button;
class Text;
class UIController;
class UI_Controller_Hide_All;

// The finished dish. It works out the order's score, and is delivered by a tap or, after a few seconds, by itself.
class DoneRecipe : public Recipe {
 public:
  void StartRecipe(int recipeID, int time) override;
  void RecieveRecipe(int recipeID, int time) override { StartRecipe(recipeID, time); }

  void HideDoneFood();  // delivers it, once

  int score = 0;
  int numStars = 0;
  float tip = 0;  // the part of the score that speed has earned
  bool donePressed = false;

  // Set by the template.
  Ref<Object> spawnLocation;
  Ref<Button> interactButton;
  Ref<Text> tipText;
  Ref<UI_Controller_Hide_All> burstAnimation;  // the dish leaves its slot when this has played
  std::array<Hook, 9> onTimers;                // one is raised: 0 when the time had run out, 8 for the first eighth

 private:
  void Init() override;

  void CheckScore();
  Routine AutoDeliver();
  void DeliverOrder();

  Ref<UIController> finishedFood;
};

}  // namespace potluck
