/*
 * Builds the card that spells out a recipe: a header with face, name and timer, up to two steps of
 * ingredients, and the tool that finishes the dish. The card is made once and stays hidden until
 * something activates it. RecipePopUp gets the parents to fill and the templates for columns and
 * cells, so the ingredients themselves are not laid out here.
 */
#include "kitchen/orders/recipe_pop_up.h"

#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/kitchen/looks.h"

namespace potluck::scenes {
namespace {

// Parent() steps back from the tile to the root, so it is the root that becomes the row. The tile
// floats and therefore takes no place among the cells.
void BuildColumn(Node root) { root.Box("Tile", kit::kSand, 28).Floating().Parent().AsRow(4).Padding({12, 0}); }

void BuildIngredientCell(Node root) { root.Size(124).Add<IngredientSlot>().ingredientImage = root.Picture("Food"); }

void BuildToolCell(Node root) {
  auto& cell = root.Size(86).Alpha(1).Add<ActionSlot>();
  cell.group = root;
  cell.actionImage = root.Picture("Tool");
}

// Gives the parent of the step's ingredients.
Node BuildStep(Node card, RecipePopUp& popUp, int step) {
  Node group = card.Column(Format("Step {}", step + 1), 8);
  kit::Caption(group, "Title", Term(step == 0 ? "Kitchen/First_Add" : "Kitchen/Then_Add")).Align(kLeft);
  popUp.ingredientsLists[step] = group;
  return group.Grid("Ingredients", 2, {0, 136}, 12).Align(kTopLeft);
}

}  // namespace

Object& BuildRecipePopUp(Node parent) {
  Node card =
      kit::Card(parent, "Recipe").Width(940).Gap(16).At(kTop, {0, -kit::kTopBarHeight}).Layer(kSheetLayer).Hidden();
  auto& popUp = kit::PopIn(card).Add<RecipePopUp>();
  // A tap anywhere on the card both tells the pop-up and hides the card. It is not destroyed, so
  // it can be shown again.
  card.OnClick(popUp, &RecipePopUp::onClosed).OnClick(card, &Object::SetActive, false);
  kit::SoundOnEnable(card, "popup");

  Node header = card.Row("Header", kit::kGap).Height(96);
  popUp.customerSatisfaction = header.Picture("Face").Size(96);
  popUp.recipeNameText = kit::Heading(header, "Name").OneLine().Align(kLeft).Grow();
  const kit::BarParts timer = TimerBar(header, 40);
  timer.frame.Width(220);
  popUp.timeFill = timer.fill;

  popUp.ingredientColumnSpawn1 = BuildStep(card, popUp, 0);
  popUp.ingredientColumnSpawn2 = BuildStep(card, popUp, 1);
  popUp.ingredientColumnPrefab = DefineTemplate("Kitchen/RecipeColumn", BuildColumn);
  popUp.ingredientSlotPrefab = DefineTemplate("Kitchen/RecipeIngredient", BuildIngredientCell);
  popUp.actionSlotPrefab = DefineTemplate("Kitchen/RecipeTool", BuildToolCell);
  // A sprite is known only by its place, with "no_tool" at 0 and the pot at 1, so inserting one
  // shifts all that follow.
  popUp.useSprites = {"Kitchen/no_tool", "Tools/pot",  "Tools/board", "Tools/pan",
                      "Tools/grill",     "Tools/oven", "Tools/sink"};

  Node finish = card.Box("Finish", kit::kYellow, 28).Height(130).AsRow(kit::kGap);
  popUp.action = finish.Add<RecipePopUpAction>();
  popUp.action->actionImage = finish.Picture("Tool").Size(124);
  popUp.action->actionText = kit::Heading(finish, "Action").OneLine();
  popUp.BoilItTerm = "Tools/Boil_It";
  popUp.BakeItTerm = "Tools/Bake_It";
  return card;
}

}  // namespace potluck::scenes
