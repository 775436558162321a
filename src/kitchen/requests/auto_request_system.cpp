/*
 * Works out which ingredients the local table's orders still lack and keeps matching requests
 * standing in ChatManagerScript. While a level is being played, Update runs one pass per cooldown:
 * NeededIngredients yields the ids, and Request compares them with what stands, withdrawing and
 * adding to fit. _autoRequestedIdList remembers which requests this component made, and
 * withdrawals start from that list alone.
 */
#include "kitchen/requests/auto_request_system.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "foundation/common/objects.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "foundation/sound/sfx_controller.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using Ingredients = std::vector<IngredientData*>;

// What to ask for to get `amount` of `wanted`; none when the table holds enough.
IngredientData* SourceOf(IngredientData* wanted, int amount, const PlayerTable& table, const Ingredients& crate) {
  Ingredients path;
  while (true) {
    // The amount carries down the chain, so stock at each stage counts. Say two chopped onions are
    // wanted and the chopping tool is on the table: with one chopped and one raw there, the amount
    // goes 2, 1, 0 and nothing is asked for; without the raw one it stays at 1 and the raw onion
    // is returned if the crate has it.
    amount -= table.CountIngredient(wanted);
    if (amount <= 0) return nullptr;
    if (Contains(crate, wanted)) return wanted;

    path.push_back(wanted);
    // Inputs already on the path are skipped, or foods that turn into one another would keep the
    // loop running forever.
    const auto step = std::ranges::find_if(wanted->inputPairs, [&](const ToolInOutput& pair) {
      return pair.input && !Contains(path, pair.input) && table.CheckIfHasThisTool(pair.tool);
    });
    if (step == wanted->inputPairs.end()) return wanted;
    wanted = step->input;
  }
}

Ingredients Missing(const Recipe& order) {
  Ingredients missing;
  for (int i = 0; i < Count(order.ingredients); ++i) {
    if (!order.ingredientsDone[i]) missing.push_back(order.ingredients[i]);
  }
  return missing;
}

}  // namespace

std::vector<int> AutoRequestSystem::NeededIngredients(const PlayerTable& table, const Ingredients& crate) {
  std::vector<int> needed;
  for (const SlotUI* slot : table.slots) {
    if (!slot || !slot->currentRecipe) continue;
    const Ingredients missing = Missing(*slot->currentRecipe);
    for (IngredientData* food : missing) {
      const IngredientData* source = SourceOf(food, static_cast<int>(std::ranges::count(missing, food)), table, crate);
      if (source && !Contains(needed, source->id)) needed.push_back(source->id);
    }
  }
  return needed;
}

void AutoRequestSystem::Start() {
  autoRequestToggleButton->onClick.Add(this, &AutoRequestSystem::ToggleAutoRequest);
  SetEnabled(LocalSaveLoad::data->autoRequestEnabled);
  ShowMarks();
  // ToggleAutoRequest flips the state, so without the enabled() test a party would switch this on
  // for a player who had it off.
  if (enabled() && PhotonNetworkManager::isParty()) ToggleAutoRequest();  // friends talk to one another
}

void AutoRequestSystem::ToggleAutoRequest() {
  SetEnabled(!enabled());
  LocalSaveLoad::data->autoRequestEnabled = enabled();
  if (SfxController* sound = enabled() ? confirmSound : cancelSound) sound->Play();
  ShowMarks();
}

void AutoRequestSystem::ShowMarks() {
  SetActiveIfPresent(autoRequestEnabled, enabled());
  SetActiveIfPresent(autoRequestDisabled, !enabled());
}

void AutoRequestSystem::Update() {
  if (!GM::IsState(GM::GameState::LevelPlaying) || !ChatManagerScript::instance || !CurrentLevel()) return;
  _time += Time::Delta();
  if (_time < COOLDOWN_SECONDS) return;
  _time = 0;
  Request(NeededIngredients(*LocalTable(), CurrentLevel()->ingredientList));
}

void AutoRequestSystem::Request(const std::vector<int>& needed) {
  ChatManagerScript& chat = *ChatManagerScript::instance;
  const int seat = LocalSeat();
  const auto stands = [&](int id) {
    return ChatManagerScript::FindRequestIndex(chat.RequestsOf(seat), ObjectType::Ingredient, id) >= 0;
  };

  // Forgetting these comes first: a stale id would make a later request by the player look like
  // one of ours, to be withdrawn.
  std::erase_if(_autoRequestedIdList, [&](int id) { return !stands(id); });  // fulfilled
  // Walks a copy, because RemoveFirst shrinks the member inside the loop.
  for (const int id : std::vector(_autoRequestedIdList)) {
    if (Contains(needed, id)) continue;
    chat.DeleteItemRequest(seat, ObjectType::Ingredient, id);
    RemoveFirst(_autoRequestedIdList, id);
  }
  for (const int id : needed) {
    // A request the player made by hand already stands, so it is skipped here and never enters the
    // list.
    if (stands(id) || Count(chat.RequestsOf(seat)) >= ChatManagerScript::MAX_REQUEST_COUNT) continue;
    chat.ItemRequest(seat, ObjectType::Ingredient, id);
    _autoRequestedIdList.push_back(id);
  }
}

}  // namespace potluck
