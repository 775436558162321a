#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class IngredientData;
class PhotonCustomPlayer;
class SlotUI;
class Text;
class Tool;
class ToolData;
class Tool_FoodCrate;

// One player's slots, and the questions that the board, the AI chefs and the hints ask about them.
class PlayerTable : public Component {
 public:
  int numSlots() const { return Count(slots); }
  SlotUI* GetSlot(int id) const;  // -1, -2 and so on are the solo pick slots; none for an id out of range
  const std::vector<Ref<SlotUI>>& GetSlots() const { return slots; }
  void SetSlots(std::vector<Ref<SlotUI>> list);
  void ResetTable();
  void SetBoardTitle();

  // Room. An index is -1 where there is no such slot.
  int FindEmptySlot() const;  // the last one
  int GetNumEmptySlots() const;
  int FindSpaceSaverSlot(const IngredientData* food) const;
  SlotUI* GetMagneticSlot(int ingredient) const;  // a free magnetic tool that processes it

  // Orders and food.
  bool HasRecipe() const;
  int GetTableRecipeCount() const;  // orders that wait for ingredients
  int GetTablePlateCount() const;
  int CountIngredient(const IngredientData* food) const;

  // Tools.
  int occupiedToolCount() const;
  bool CheckIfHasThisTool(const ToolData* tool) const { return GetToolSlot(tool) != nullptr; }
  Tool* GetTool(const ToolData* tool) const;
  SlotUI* GetToolSlot(const ToolData* tool) const;
  std::vector<ToolData*> GetAllTools() const;
  Tool_FoodCrate* GetFoodCrate() const;

  Ref<PhotonCustomPlayer> player;  // set by the board

  // Set by the scene.
  std::vector<Ref<SlotUI>> slots;
  Ref<Text> scoreUI;     // may be absent
  Ref<Text> boardTitle;  // of a table that can be peeked at
  Hook onChangedScore;

 private:
  void Update() override;
};

}  // namespace potluck
