#include "hosts/sim/cook_plan.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "foundation/data/ingredient_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/done_recipe.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/bin.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_food_crate.h"
#include "kitchen/tools/tool_hold_release.h"
#include "kitchen/tools/tool_rapid_tap.h"
#include "kitchen/tools/tool_rhythm_tap.h"
#include "kitchen/tools/tool_tap_on_off.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_solo.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck::sim {
namespace {

constexpr int kLongestChain = 4;   // tools that one ingredient passes through
constexpr float kJustHanded = 10;  // seconds in which what was handed over is not handed back

// The way from some food to a wanted ingredient.
struct Chain {
  int steps = 0;
  const ToolData* nextTool = nullptr;  // none when the food is ready
};

// An open line of a ticket, and the food that is on its way there.
struct Need {
  SlotUI* ticket = nullptr;
  const IngredientData* wanted = nullptr;
  SlotUI* food = nullptr;
  Chain chain = {};
};

CookMove Tap(SlotUI* slot) { return slot->readOnly() ? CookMove{} : CookMove{CookMove::Kind::Tap, slot}; }

CookMove Drag(SlotUI* slot, const Component* target) {
  const bool inHand = !slot->locked && !slot->writeOnly() && slot->topObject()->object().activeSelf();
  return target && inHand ? CookMove{CookMove::Kind::Drag, slot, &target->object()} : CookMove{};
}

const IngredientData* FoodIn(const SlotUI* slot) {
  return slot->currentIngredient ? slot->currentIngredient->ingredientData : nullptr;
}

bool HoldsTool(const SlotUI* slot, const ToolData* tool) {
  return tool && slot->currentTool && slot->currentTool->toolData() == tool;
}

// The slot's tool, or the one inside its order, if it is of that kind.
template <class Kind>
const Kind* ToolIn(const SlotUI* slot) {
  if (const auto* order = dynamic_cast<const ToolRecipe*>(slot->currentRecipe.get())) {
    return dynamic_cast<const Kind*>(order->toolFunction.get());
  }
  return slot->currentTool ? dynamic_cast<const Kind*>(slot->currentTool->toolFunction()) : nullptr;
}

class Planner {
 public:
  explicit Planner(const Handovers* handed) : handed_(handed) {
    for (const PhotonCustomPlayer* player : board_.players()) {
      if (PlayerTable* table = board_.GetTable(player->thisPlayerID)) tables_.push_back(table);
    }
    for (const PlayerTable* table : tables_)
      everywhere_.insert(everywhere_.end(), table->slots.begin(), table->slots.end());
    if (const GameControllerSolo* solo = GameControllerSolo::get()) {
      everywhere_.insert(everywhere_.end(), solo->pickSlots.begin(), solo->pickSlots.end());
    }
    std::ranges::copy_if(everywhere_, std::back_inserter(mine_), [this](const SlotUI* slot) { return IsMine(slot); });
    ListNeeds();
    // The food that a table's own tickets wait for, as it is, stays there; only then may another table's ticket claim
    // the rest.
    for (Need& need : needs_) ClaimNearestFood(need, true);
    for (Need& need : needs_) {
      if (!need.food) ClaimNearestFood(need, false);
    }
  }

  // The most pressing job first.
  CookMove NextMove() const {
    // The table may not be laid yet.
    if (PhotonNetworkManager::isTutor() && mine_.size() >= 2 && mine_.back()->isEmpty()) return FirstSalmon();
    for (auto job : {&Planner::SaveFromBurning, &Planner::StartTools, &Planner::CarryFood, &Planner::Serve,
                     &Planner::ClearJunk, &Planner::Chop, &Planner::Fetch, &Planner::HandOnTicket}) {
      if (CookMove move = (this->*job)()) return move;
    }
    return {};
  }

 private:
  bool IsMine(const SlotUI* slot) const { return slot->table == board_.localTable; }

  CookMove FirstOfMine(auto moveFor) const {
    for (SlotUI* slot : mine_) {
      if (CookMove move = moveFor(slot)) return move;
    }
    return {};
  }

  // Tickets that are nearly done come first.
  void ListNeeds() {
    std::vector<SlotUI*> tickets = everywhere_;
    std::erase_if(tickets,
                  [](const SlotUI* slot) { return !slot->currentRecipe || !slot->currentRecipe->takesIngredients(); });
    std::ranges::sort(tickets, {}, [this](const SlotUI* slot) {
      const Recipe& order = *slot->currentRecipe;
      return std::tuple(order.recipeState != RecipeState::Step2, -std::ranges::count(order.ingredientsDone, true),
                        IndexOf(everywhere_, slot));
    });
    for (SlotUI* ticket : tickets) {
      const Recipe& order = *ticket->currentRecipe;
      for (int line = 0; line < Count(order.ingredients); ++line) {
        if (!order.ingredientsDone[line]) needs_.push_back({ticket, order.ingredients[line]});
      }
    }
  }

  std::optional<Chain> FindChain(const IngredientData* food, const IngredientData* wanted,
                                 int budget = kLongestChain) const {
    if (food == wanted) return Chain{};
    if (!food || budget == 0) return std::nullopt;
    std::optional<Chain> shortest;
    for (const ToolInOutput& step : food->outputPairs) {
      const bool possible =
          step.CanPerformInLevel(board_.currentLevel) &&
          std::ranges::any_of(everywhere_, [&](const SlotUI* slot) { return HoldsTool(slot, step.tool); });
      const std::optional<Chain> rest = possible ? FindChain(step.output, wanted, budget - 1) : std::nullopt;
      if (rest && (!shortest || rest->steps + 1 < shortest->steps)) shortest = Chain{rest->steps + 1, step.tool};
    }
    return shortest;
  }

  void ClaimNearestFood(Need& need, bool readyOnItsTable) {
    std::optional<std::tuple<int, bool, bool, bool>> nearest;
    for (SlotUI* slot : everywhere_) {
      const bool excluded =
          (readyOnItsTable && slot->table != need.ticket->table) || (IsClaimed(slot) && slot != need.food);
      const std::optional<Chain> chain = excluded ? std::nullopt : FindChain(FoodIn(slot), need.wanted);
      if (!chain || (readyOnItsTable && chain->steps > 0) || Unreachable(*slot, *chain, need)) continue;
      const std::tuple distance(chain->steps, !HoldsTool(slot, chain->nextTool), slot->table != need.ticket->table,
                                ToolIn<Tool_FoodCrate>(slot) != nullptr);
      if (nearest && *nearest <= distance) continue;
      nearest = distance;
      need.food = slot;
      need.chain = *chain;
    }
  }

  // Ready food on another table meets its ticket only if one of them is handed over. Food that would spoil on the way
  // waits for its ticket, which a person hands to any room and a chef only where that leaves a slot free. Other food
  // comes to my ticket from a chef unasked only where a slot stays free after it, so I make my own.
  bool Unreachable(const SlotUI& food, const Chain& chain, const Need& need) const {
    if (chain.steps > 0 || food.table == need.ticket->table) return false;
    if (need.wanted->volatileOutput) {
      return IsChefs(*need.ticket->table) ? food.table->GetNumEmptySlots() <= 1 : !AvatarWithRoom(*food.table);
    }
    return IsMine(need.ticket) && IsChefs(*food.table) && need.ticket->table->GetNumEmptySlots() <= 1 &&
           !AskedFor(need.wanted);
  }

  static bool IsChefs(const PlayerTable& table) { return table.player && table.player->isAI(); }

  bool IsClaimed(const SlotUI* slot) const { return std::ranges::find(needs_, slot, &Need::food) != needs_.end(); }

  // A drag, unless it hands food or a ticket back to a seat that has just given the cook one of its kind.
  CookMove Hand(SlotUI* slot, const Component* target) const {
    const auto* avatar = dynamic_cast<const CharacterSlot*>(target);
    const ObjectBaseClass* object = slot->topObject();
    const bool back = handed_ && avatar && avatar->thisPlayer && object &&
                      handed_->JustGave(avatar->thisPlayer->thisPlayerID, *object);
    return back || (avatar && AskedFor(FoodIn(slot))) ? CookMove{} : Drag(slot, target);
  }

  // What I have asked the others for stays with me.
  static bool AskedFor(const IngredientData* food) {
    const ChatManagerScript* chat = ChatManagerScript::instance;
    return food && chat && std::ranges::any_of(chat->RequestsOf(LocalSeat()), [&](const RequestItem& asked) {
             return asked.IngredientRequest == food->id;
           });
  }

  // Food there as it is, that no ticket has claimed.
  bool LiesReady(const PlayerTable& table, const IngredientData& food) const {
    return std::ranges::any_of(table.slots,
                               [&](const SlotUI* slot) { return FoodIn(slot) == &food && !IsClaimed(slot); });
  }

  static SlotUI* FreeTool(const PlayerTable& table, const ToolData* tool) {
    for (SlotUI* slot : table.slots) {
      if (HoldsTool(slot, tool) && !slot->currentIngredient) return slot;
    }
    return nullptr;
  }

  // Another table's tool that food may be passed for: a free one, or one that holds only food that it cannot work, that
  // keeps and that no ticket waits for, such as a plate put down there. Whoever works at that table drops the food on
  // the tool, and the two change places.
  bool TakesFoodFor(const PlayerTable& table, const ToolData* tool) const {
    return std::ranges::any_of(table.slots, [&](const SlotUI* slot) {
      const IngredientData* food = FoodIn(slot);
      const bool parked = food && !food->volatileOutput && !IsClaimed(slot) &&
                          std::ranges::none_of(food->outputPairs, [&](const auto& step) { return step.tool == tool; });
      return HoldsTool(slot, tool) && (!food || parked);
    });
  }

  static const Component* AvatarWithRoom(const PlayerTable& table) {
    return table.player && table.FindEmptySlot() != -1 ? LevelController::AvatarOf(table.player->thisPlayerID)
                                                       : nullptr;
  }

  // Where food on my table should go next; none while that place is taken.
  const Component* Destination(const IngredientData& food, const Chain& chain, const SlotUI& ticket) const {
    const bool travels = !food.volatileOutput;
    if (!chain.nextTool) return IsMine(&ticket) ? &ticket : travels ? AvatarWithRoom(*ticket.table) : nullptr;
    if (board_.localTable->CheckIfHasThisTool(chain.nextTool)) return FreeTool(*board_.localTable, chain.nextTool);
    for (const PlayerTable* table : tables_) {
      const bool idle = TakesFoodFor(*table, chain.nextTool) && table->CountIngredient(&food) == 0;
      if (travels && idle && AvatarWithRoom(*table)) return AvatarWithRoom(*table);
    }
    return nullptr;
  }

  // Before its first ticket, the tutorial has the player chop a salmon.
  CookMove FirstSalmon() const {
    SlotUI* crate = mine_[0];
    SlotUI* board = mine_[1];
    if (board->currentIngredient) return Tap(board);
    return crate->currentIngredient ? Drag(crate, board) : Tap(crate);
  }

  CookMove SaveFromBurning() const {
    return FirstOfMine([](SlotUI* slot) {
      const auto* pan = ToolIn<Tool_RhythmTap>(slot);
      const auto* pot = ToolIn<Tool_TapOnOff>(slot);
      return (pan && pan->isBurning()) || (pot && pot->cooking && pot->isBurning()) ? Tap(slot) : CookMove{};
    });
  }

  CookMove StartTools() const {
    return FirstOfMine([this](SlotUI* slot) {
      const auto* pot = ToolIn<Tool_TapOnOff>(slot);
      return pot && pot->hasWork() && !pot->cooking && ShouldWork(slot) ? Tap(slot) : CookMove{};
    });
  }

  bool ShouldWork(const SlotUI* slot) const {
    const auto need = std::ranges::find(needs_, slot, &Need::food);
    return slot->currentRecipe || (need != needs_.end() && HoldsTool(slot, need->chain.nextTool));
  }

  CookMove Chop() const {
    return FirstOfMine([this](SlotUI* slot) -> CookMove {
      const auto* tool = ToolIn<ToolFuction>(slot);
      if (!tool || !tool->hasWork() || !ShouldWork(slot)) return {};
      if (ToolIn<Tool_HoldRelease>(slot)) return {CookMove::Kind::Hold, slot};
      const auto* pot = ToolIn<Tool_TapOnOff>(slot);
      return ToolIn<Tool_RapidTap>(slot) || (pot && pot->isManual()) ? Tap(slot) : CookMove{};
    });
  }

  CookMove Serve() const {
    return FirstOfMine([](SlotUI* slot) {
      const auto* dish = dynamic_cast<const DoneRecipe*>(slot->currentRecipe.get());
      return dish && !dish->donePressed ? Tap(slot) : CookMove{};
    });
  }

  CookMove CarryFood() const {
    for (const Need& need : needs_) {
      if (!need.food || !IsMine(need.food) || HoldsTool(need.food, need.chain.nextTool)) continue;
      if (CookMove move = Hand(need.food, Destination(*FoodIn(need.food), need.chain, *need.ticket))) return move;
    }
    return {};
  }

  // Spare plates stay while there is room. What lies on a crate goes with the next tap.
  CookMove ClearJunk() const {
    const PlayerTable& table = *board_.localTable;
    return FirstOfMine([&](SlotUI* slot) -> CookMove {
      const IngredientData* food = FoodIn(slot);
      if (!food || IsClaimed(slot) || ToolIn<Tool_FoodCrate>(slot)) return {};
      const int room = table.GetNumEmptySlots();
      if (food->isPlate && !slot->currentTool && (room > 0 || GameControllerSolo::get())) return {};
      if (food->isPlate && room > 1) return Drag(slot, table.GetSlot(table.FindEmptySlot()));
      return Drag(slot, FindComponent<Bin>());
    });
  }

  // Only for food that can move on at once, or it would block the crate.
  CookMove Fetch() const {
    const bool worthIt = std::ranges::any_of(needs_, [this](const Need& need) {
      return !need.food && std::ranges::any_of(board_.currentLevel->ingredientList, [&](const IngredientData* raw) {
        const std::optional<Chain> chain = FindChain(raw, need.wanted);
        return chain && Destination(*raw, *chain, *need.ticket);
      });
    });
    return FirstOfMine([&](SlotUI* slot) {
      const bool inFlight = slot->currentIngredient && !slot->currentIngredient->object().activeSelf();
      return worthIt && ToolIn<Tool_FoodCrate>(slot) && !inFlight ? Tap(slot) : CookMove{};
    });
  }

  static bool HasCrate(const PlayerTable& table) {
    return std::ranges::any_of(table.slots, [](const SlotUI* slot) { return ToolIn<Tool_FoodCrate>(slot); });
  }

  // Where the food comes out of a crate, or off a tool that makes it.
  bool MadeAt(const PlayerTable& table, const IngredientData& food) const {
    if (Contains(board_.currentLevel->ingredientList, &food)) return HasCrate(table);
    return std::ranges::any_of(food.inputPairs, [&](const ToolInOutput& step) {
      return step.CanPerformInLevel(board_.currentLevel) && table.CheckIfHasThisTool(step.tool);
    });
  }

  // A ticket goes to the food when the food cannot come to it: it would spoil, or my table is full. Food that would
  // spoil if it were passed is put on the ticket where it is made, so a ticket that my table cannot make it for goes
  // there before anyone asks for it in vain. A full table takes no food at all, so with nothing else to do there I hand
  // a ticket to a table with room for it: one with room to spare, or one where the food it waits for lies ready.
  CookMove HandOnTicket() const {
    const bool full = board_.IsTableFull();
    for (const Need& need : needs_) {
      const bool madeElsewhere = need.wanted->volatileOutput && !MadeAt(*board_.localTable, *need.wanted);
      if (!IsMine(need.ticket) || (need.food && IsMine(need.food) && !madeElsewhere)) continue;
      const bool waitsThere = need.food && !need.chain.nextTool && (full || need.wanted->volatileOutput);
      for (const PlayerTable* table : tables_) {
        const bool roomy =
            table->GetNumEmptySlots() > 1 || (table != board_.localTable && LiesReady(*table, *need.wanted));
        const bool suits = (waitsThere && table == need.food->table) ||
                           (madeElsewhere && MadeAt(*table, *need.wanted)) || (full && roomy);
        if (CookMove move = suits ? Hand(need.ticket, AvatarWithRoom(*table)) : CookMove{}) return move;
      }
    }
    return {};
  }

  const Handovers* handed_;
  LevelController& board_ = *LevelController::instance;
  std::vector<PlayerTable*> tables_;
  std::vector<SlotUI*> everywhere_;
  std::vector<SlotUI*> mine_;
  std::vector<Need> needs_;
};

}  // namespace

Handovers::Handovers() : arrivals_(std::make_shared<std::vector<Arrival>>()) {}

void Handovers::Listen() {
  LevelEvents::ObjectPassedFromPlayerToPlayer.Add(
      [arrivals = arrivals_](int giver, int receiver, int, int, int id, ObjectType type, bool room) {
        std::erase_if(*arrivals, [](const Arrival& arrival) { return Time::Now() - arrival.at >= kJustHanded; });
        if (room && receiver == LocalSeat() && giver != receiver) arrivals->push_back({giver, type, id, Time::Now()});
      });
}

bool Handovers::JustGave(int seat, const ObjectBaseClass& object) const {
  return std::ranges::any_of(*arrivals_, [&](const Arrival& arrival) {
    return arrival.giver == seat && arrival.type == object.objectType && object.data && arrival.id == object.data->id &&
           Time::Now() - arrival.at < kJustHanded;
  });
}

CookMove PlanNextMove(const Handovers* handed) { return Planner(handed).NextMove(); }

}  // namespace potluck::sim
