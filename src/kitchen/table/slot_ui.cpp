/*
 * Creates, places, hands over and removes what one slot holds. The spawn methods check the id and
 * the place, build the object, and pass it to Adopt, which records it and ties it to this slot.
 * For a move, EmptySlot lets go of an object and AssignSlot takes one in, and neither destroys
 * anything. The destroy methods drop the reference first and then clear the object itself. The
 * lock, progress bar and overheat warning belong to the slot, so they have to be cleared when a
 * tool or order leaves.
 */
#include "kitchen/table/slot_ui.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "foundation/common/objects.h"
#include "foundation/common/pool_manager.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/tools/tool_fuction.h"
#include "match/controllers/game_controller_base.h"
#include "match/recipe_state.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

// A state without a template gives an empty one, which SpawnRecipe takes as its sign to refuse.
Template OrderTemplate(RecipeState state) {
  switch (state) {
    case RecipeState::Step1:
    case RecipeState::Step2: return Design().stepsRecipePrefab;
    case RecipeState::Tool: return Design().toolRecipePrefab;
    case RecipeState::Finished: return Design().finishedRecipePrefab;
    default: return {};
  }
}

// Runs once for each newly instantiated order, so the handlers do not pile up.
void TellSoloController(Recipe& order) {
  GameControllerBase* controller = GameControllerBase::instance;
  order.onDoneOrderClicked.Add(controller, &GameControllerBase::Recipe_OnRecipeDone);
  order.onRecipeDelivered.Add(controller, &GameControllerBase::Recipe_OnRecipeDelivered);
  order.onRecipeTrashed.Add(controller, &GameControllerBase::Recipe_OnRecipeTrashed);
}

}  // namespace

bool SlotUI::isEmpty() const { return !topObject(); }

bool SlotUI::HasExtraSpace(const IngredientData* food) const {
  const ToolData* tool = currentTool ? currentTool->toolData() : nullptr;
  return food && tool && !currentIngredient && tool->HasToolAbility(ToolAbility::Type::SpaceSaver) &&
         tool->CanCookFood(*food);
}

ObjectBaseClass* SlotUI::Find(ObjectType type) const {
  switch (type) {
    case ObjectType::Ingredient: return currentIngredient;
    case ObjectType::Tool: return currentTool;
    case ObjectType::Recipe: return currentRecipe;
    default: return nullptr;
  }
}

// Food can share a slot with a tool and then comes first. isEmpty relies on this being null only
// when all three references are.
ObjectBaseClass* SlotUI::topObject() const {
  if (currentIngredient) return currentIngredient;
  if (currentTool) return currentTool;
  return currentRecipe;
}

Object* SlotUI::ParentFor(ObjectType type) const {
  switch (type) {
    case ObjectType::Ingredient: return ingredientParent;
    case ObjectType::Tool: return toolParent;
    case ObjectType::Recipe: return recipeParent;
    default: return nullptr;
  }
}

int SlotUI::ownerID() const { return table && table->player ? table->player->thisPlayerID : -1; }
// Without the first check, a slot with no table would pass as local whenever LocalTable() is null
// too.
bool SlotUI::isLocalPlayers() const { return table && table == LocalTable(); }

// Spawning.

bool SlotUI::SpawnObj(int id, ObjectType objType, bool state, int progress, SpawnType spawnType,
                      RecipeState recipeState, int arg) {
  // Listeners hear of the attempt even when the spawn below is then refused.
  OnSpawnObj(*this, id, objType);
  switch (objType) {
    case ObjectType::Ingredient: return SpawnFood(id, progress, spawnType);
    case ObjectType::Tool: return SpawnTool(id, progress, spawnType);
    case ObjectType::Recipe: return SpawnRecipe(id, std::nullopt, state, progress, spawnType, recipeState, arg);
    default: return false;
  }
}

bool SlotUI::SpawnFood(int id, int progress, SpawnType spawnType) {
  IngredientData* data = IngredientById(id);
  // Only the place for food has to be free, since a tool in the slot may be waiting for it.
  if (currentIngredient || !data) return false;
  // No food is recorded at this point, so this just sweeps leftover children from the parent.
  DestroyFood();
  const Object* spawned = PoolManager::Spawn(Design().baseIngredientsPrefab, ingredientParent);
  Ingredient* food = spawned ? spawned->GetComponent<Ingredient>() : nullptr;
  if (!food) return false;

  // A pooled object may carry values from its last use, so its data, progress and sending flag are
  // all set again.
  food->EnableImageChild();
  food->Become(*data);
  food->progressInt = progress;
  food->progressFloat = static_cast<float>(progress);
  food->sending = false;
  Adopt(*food, ObjectType::Ingredient);
  food->TriggerSpawnTypeEvent(spawnType);
  // This must follow Adopt, so that the tool's function finds the food already recorded in the
  // slot.
  if (ToolFuction* function = currentTool ? currentTool->toolFunction() : nullptr) function->IngredientPutIn(*food);
  return true;
}

bool SlotUI::SpawnTool(int id, int progress, SpawnType spawnType) {
  ToolData* data = ToolById(id);
  if (currentTool || !data) return false;
  DestroyTool();
  // A skin may bring a mini-action that AI chefs cannot work, so other tables get the standard one.
  const ToolSkinData* skin = isLocalPlayers() ? data->GetSkin() : data->GetSkin(0);
  Tool* tool = skin ? Instantiate<Tool>(skin->toolPrefab, toolParent) : nullptr;
  if (!tool) return false;

  tool->data = data;
  tool->progressInt = progress;
  Adopt(*tool, ObjectType::Tool);
  tool->TriggerSpawnTypeEvent(spawnType);
  return true;
}

bool SlotUI::SpawnRecipe(int id, const DoneList& doneList, bool hasPlate, int time, SpawnType spawnType,
                         RecipeState recipeState, int customerID) {
  // Stricter than for food or tools: an order needs the whole slot to itself.
  if (!isEmpty()) {
    Log::Error("ERROR the slot still have Recipe");
    return false;
  }
  DestroyRecipe();
  const Template stage = OrderTemplate(recipeState);
  if (!stage) {
    Log::Error("Undefined recipe state. Please check this Error.");
    return false;
  }
  RecipeData* data = RecipeById(id);
  // An order at the tool stage cannot do without a tool output. Checking before Instantiate means
  // a refusal leaves no half-built order behind.
  if (!data || (recipeState == RecipeState::Tool && !data->toolOutput)) return false;
  Recipe* order = Instantiate<Recipe>(stage, recipeParent);
  if (!order) return false;

  order->data = order->recipeData = data;
  order->ingredientsDone = doneList.value_or(std::vector<bool>());
  order->recipeState = recipeState;
  order->hasPlate = hasPlate;
  order->linkedCustomer = customerID;
  order->currentTime = static_cast<float>(time);
  Adopt(*order, ObjectType::Recipe);
  // The solo handlers go on before the order starts, so that nothing it raises while starting is
  // missed.
  if (PhotonNetworkManager::isSolo()) TellSoloController(*order);
  // A list of finished lines, even an empty one, marks an order that is taken over as it stands;
  // no list means a new one.
  doneList ? order->RecieveRecipe(id, time) : order->StartRecipe(id, time);
  order->TriggerSpawnTypeEvent(spawnType);
  return true;
}

// The casts are unchecked, so the type must match the object's real class. It must also be one of
// the three kinds, because ParentFor gives null for others and the result is dereferenced.
void SlotUI::Adopt(ObjectBaseClass& kitchenObject, ObjectType type) {
  if (type == ObjectType::Ingredient) currentIngredient = static_cast<Ingredient*>(&kitchenObject);
  if (type == ObjectType::Tool) currentTool = static_cast<Tool*>(&kitchenObject);
  if (type == ObjectType::Recipe) currentRecipe = static_cast<Recipe*>(&kitchenObject);
  kitchenObject.objectType = type;
  kitchenObject.slot = this;
  kitchenObject.flying = false;
  // The resting place is relative to the parent, so the parent is set first.
  kitchenObject.object().SetParent(*ParentFor(type));
  kitchenObject.object().SetLocalPosition(kitchenObject.restingPlace());
}

// Moves.

void SlotUI::EmptySlot(ObjectType type) {
  ObjectBaseClass* leaving = Find(type);
  if (!leaving) return;
  leaving->slot = nullptr;
  if (type == ObjectType::Ingredient) currentIngredient = nullptr;
  if (type == ObjectType::Tool) currentTool = nullptr;
  if (type == ObjectType::Recipe) currentRecipe = nullptr;
  // Taking food out leaves the lock and the signs alone, as the tool stays behind.
  if (type != ObjectType::Ingredient) ClearToolSigns();
}

void SlotUI::AssignSlot(ObjectBaseClass& moved) {
  // Adopting first lets listeners of onAssign see the object already in its slot.
  Adopt(moved, moved.objectType);
  onAssign(moved);
}

// Removal.

void SlotUI::DestroyFood() {
  EmptySlot(ObjectType::Ingredient);
  DestroyAllChild(ingredientParent);
}

void SlotUI::DestroyTool() {
  // The lid has to be opened while currentTool is still set, because EmptySlot forgets the tool.
  if (currentTool) currentTool->OpenLid();
  EmptySlot(ObjectType::Tool);
  DestroyAllChild(toolParent);
  TapMeOff();
}

void SlotUI::DestroyRecipe() {
  // Kept aside because EmptySlot clears currentRecipe, while the panel is still needed below.
  const Recipe* order = currentRecipe;
  EmptySlot(ObjectType::Recipe);
  // A visible order with a panel outlives this call, though the slot already counts as empty. With
  // no order recorded, the sweep below also removes an earlier one that is still hiding under this
  // parent.
  UIController* panel = order && order->object().activeInHierarchy() ? order->GetComponent<UIController>() : nullptr;
  if (panel) {
    panel->Hide();  // which destroys it in the end
  } else {
    DestroyAllChild(recipeParent);
  }
  TapMeOff();
}

void SlotUI::DestroyObj(ObjectType objType) {
  if (objType == ObjectType::Ingredient) DestroyFood();
  if (objType == ObjectType::Tool) DestroyTool();
  if (objType == ObjectType::Recipe) DestroyRecipe();
}

void SlotUI::DestroyAllChild(Object* parent) {
  if (!parent) return;
  // Loops over a copy, since despawning a child can change the parent's own list.
  for (Object* child : std::vector(parent->children())) PoolManager::Despawn(child);
}

void SlotUI::ResetSlot() {
  DestroyFood();
  DestroyTool();
  DestroyRecipe();
  // EmptySlot returns early when there is nothing to remove, so an already empty slot would
  // otherwise keep its lock and signs.
  ClearToolSigns();
  SetProgress(0);
}

// What a working tool shows.

void SlotUI::ShowProgressBar(bool show) { SetActiveIfPresent(progressBarObject, show); }

void SlotUI::SetProgress(float fill) {
  for (Image* bar : progressBars) {
    if (bar) bar->fillAmount = fill;
  }
}

void SlotUI::ShowOverheat(float pulseSpeed) {
  for (Object* warning : overHeatObjects) {
    if (!warning) continue;
    warning->SetActive(true);
    // The speed never drops below 1: 0.4 becomes 1, while 2.5 stays 2.5.
    if (auto* animator = warning->GetComponent<Animator>()) animator->SetFloat("pulseSpeed", std::max(pulseSpeed, 1.f));
  }
}

void SlotUI::HideOverheat() {
  for (Object* warning : overHeatObjects) SetActiveIfPresent(warning, false);
}

// Hides the bar but keeps its fill, which ResetSlot sets to 0 itself.
void SlotUI::ClearToolSigns() {
  locked = false;
  ShowProgressBar(false);
  HideOverheat();
}

}  // namespace potluck
