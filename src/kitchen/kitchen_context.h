#pragma once

// What the kitchen's classes keep asking of the rest of the game.
#include "engine/core/object.h"

namespace potluck {

class IngredientData;
class LevelData;
class LevelDesignData;
class PlayerTable;
class RecipeData;
class ToolData;

const LevelDesignData& Design();

// By id; none for one out of range.
IngredientData* IngredientById(int id);
ToolData* ToolById(int id);
RecipeData* RecipeById(int id);

// None, or -1, until the board has been set up.
LevelData* CurrentLevel();
PlayerTable* LocalTable();
int LocalSeat();

LevelData* SelectedLevel();  // known before that

// Through the object's panel where it has one. An absent object is skipped.
void SetShown(Object* object, bool shown);
void Replay(Object* object);  // restarts its animation

}  // namespace potluck
