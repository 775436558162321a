/*
 * These shortcuts read the match and network singletons, turning a missing level controller, game
 * manager or local player into a null or -1 that callers have to check. Design has no such
 * fallback and needs the level design data to be loaded.
 */
#include "kitchen/kitchen_context.h"

#include "foundation/common/objects.h"
#include "foundation/data/level_design_data.h"
#include "foundation/panels/ui_controller.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {

const LevelDesignData& Design() { return *GM::levelDesignData(); }

// The id doubles as the position in the list, so the lists must stay in id order.
IngredientData* IngredientById(int id) { return ElementOrDefault(Design().ingredientsList, id); }
ToolData* ToolById(int id) { return ElementOrDefault(Design().toolsList, id); }
RecipeData* RecipeById(int id) { return ElementOrDefault(Design().recipesList, id); }

LevelData* CurrentLevel() { return LevelController::instance ? LevelController::instance->currentLevel : nullptr; }
PlayerTable* LocalTable() { return LevelController::instance ? LevelController::instance->localTable.get() : nullptr; }
LevelData* SelectedLevel() { return GM::instance ? GM::instance->selectedLevel : nullptr; }

int LocalSeat() {
  const PhotonCustomPlayer* player = PhotonNetworkManager::localPlayer();
  return player ? player->thisPlayerID : -1;
}

void SetShown(Object* object, bool shown) {
  UIController* panel = object ? object->GetComponent<UIController>() : nullptr;
  if (!panel) return SetActiveIfPresent(object, shown);
  shown ? panel->Show() : panel->Hide();
}

// Switched off first, so that an object already on show is enabled afresh.
void Replay(Object* object) {
  SetActiveIfPresent(object, false);
  SetActiveIfPresent(object, true);
}

}  // namespace potluck
