#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kitchen/objects/object_type.h"
#include "kitchen/touch/touch_object.h"

namespace potluck {

class Image;
class Ingredient;
class IngredientData;
class ObjectBaseClass;
class OverHeatEvent;
class PlayerTable;
class Recipe;
class Tool;
enum class RecipeState;
enum class SpawnType;

// How the tutorial steers the player. ReadOnly refuses drops and clicks, WriteOnly refuses drags.
enum class ReadWrite : uint8_t { Undefined, ReadOnly, WriteOnly };

// One place on a table. It holds a tool, an ingredient or both, or else an order, and is the only place where these are
// made and removed. The level board calls the same operations on every client.
class SlotUI : public TouchObject {
 public:
  using DoneList = std::optional<std::vector<bool>>;  // an order's lines that are in already; none for a new order

  static inline StaticEvent<SlotUI&, int /*id*/, ObjectType> OnSpawnObj;  // before the spawn

  SlotUI() { interactionType = TouchObjectType::Slot; }

  bool isEmpty() const;
  bool readOnly() const { return readWrite == ReadWrite::ReadOnly; }
  bool writeOnly() const { return readWrite == ReadWrite::WriteOnly; }
  bool HasExtraSpace(const IngredientData* food) const;  // on a free space-saver tool that cooks it
  ObjectBaseClass* Find(ObjectType type) const;
  ObjectBaseClass* topObject() const;  // its ingredient, else its tool, else its order
  int ownerID() const;                 // the seat of its table's player, or -1
  bool isLocalPlayers() const;         // unlike `isLocal`, not for an AI chef's table

  // Each gives false, and spawns nothing, for a place that is taken or an unknown id.
  // For an order `state` is its plate, `progress` its seconds left and `arg` its solo customer.
  bool SpawnObj(int id, ObjectType objType, bool state, int progress, SpawnType spawnType, RecipeState recipeState,
                int arg);
  bool SpawnFood(int id, int progress, SpawnType spawnType);
  bool SpawnTool(int id, int progress, SpawnType spawnType);
  bool SpawnRecipe(int id, const DoneList& doneList, bool hasPlate, int time, SpawnType spawnType,
                   RecipeState recipeState, int customerID);

  // Removal.
  void DestroyFood();
  void DestroyTool();
  void DestroyRecipe();
  void DestroyObj(ObjectType objType);
  static void DestroyAllChild(Object* parent);  // what came from a pool goes back to it
  void ResetSlot();

  // Moves.
  void EmptySlot(ObjectType type);  // forgets the object without destroying it
  void AssignSlot(ObjectBaseClass& moved);
  Object* ParentFor(ObjectType type) const;

  // What a working tool shows on its slot.
  void ShowProgressBar(bool show);
  void SetProgress(float fill);
  void ShowOverheat(float pulseSpeed);
  void HideOverheat();
  void ClearToolSigns();  // both, and the lock

  Ref<Tool> currentTool;
  Ref<Ingredient> currentIngredient;
  Ref<Recipe> currentRecipe;
  bool locked = false;  // a lid is closed: nothing can be dragged in or out
  ReadWrite readWrite = ReadWrite::Undefined;
  Event<ObjectBaseClass&> onAssign;

  // Set by the board or the scene.
  int slotID = 0;  // solo pick slots count down from -1
  Ref<PlayerTable> table;
  bool isSoloModeRecipe = false;
  bool isLocal = false;  // this client acts for it: the player's own table and, on the master, the AI chefs'

  // Set by the scene.
  Ref<Object> toolParent, ingredientParent, recipeParent, ParticleParent;
  Ref<Object> progressBarObject;
  std::vector<Ref<Image>> progressBars;
  std::vector<Ref<Object>> overHeatObjects;
  Ref<OverHeatEvent> overHeatEventScript;
  Hook TapMeOff;  // the alert of its tool is over

 private:
  void Adopt(ObjectBaseClass& kitchenObject, ObjectType type);
};

}  // namespace potluck
