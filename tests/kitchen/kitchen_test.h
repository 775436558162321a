#pragma once

#include <string>
#include <vector>

#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_id.h"
#include "match/board/level_controller.h"
#include "match/level_events.h"
#include "match/recipe_state.h"
#include "match/spawn_type.h"
#include "services/services_test.h"

namespace potluck {

// The real match scenes without the menus, on tables that start bare: a test lays out what it needs and plays by
// gestures. The phone named last is the current device.
class KitchenTest : public ServicesTest {
 protected:
  enum Food {
    kNothing = -1,
    kPlate = 0,
    kDirtyPlate = 1,
    kSalmon = 2,
    kSlicedSalmon = 3,
    kTuna = 4,
    kRice = 14,
    kTomato = 15,
    kChoppedTomato = 16,
    kInedible = 21,
    kNoodles = 26,
    kBoiledNoodles = 27,
    kMuddyLeek = 32,
    kChoppedLeek = 34,
    kBacon = 46,
    kCrispyBacon = 47,
  };
  enum Dish { kSalmonNigiri = 3, kTomatoSoup = 10 };  // plate, sliced salmon and rice; finished in the pot

  void TearDown() override { EXPECT_TRUE(Play("expect-no-errors")); }

  // These end in the warm-up, with its tips still to be read.
  void EnterSolo(const std::string& level = "SU0000", int slots = 4);
  void EnterParty(const std::vector<std::string>& names, const std::string& level = "SU0000");
  void EnterOnline(const std::string& level = "SU0000");  // hosts a room of one
  void ReadTips();
  void StartClock();  // on every phone
  void PlaySolo() { EnterSolo(), StartClock(); }
  void On(const std::string& name) { simulation.Start(name); }

  // Laying the current phone's table, through the board.
  void Spawn(int slot, ObjectType type, int id, RecipeState state = RecipeState::Undefine, int seconds = 0);
  void Put(int slot, Food food) { Spawn(slot, ObjectType::Ingredient, food); }
  void Put(int slot, ToolId tool) { Spawn(slot, ObjectType::Tool, static_cast<int>(tool)); }
  void Put(int slot, Dish dish, RecipeState state = RecipeState::Step1, int seconds = 0) {
    Spawn(slot, ObjectType::Recipe, dish, state, seconds);
  }
  // Makes a tool's numbers independent of the content: no bonus, four stages, and 20 to overcook.
  static ToolData& Tune(ToolId tool, float rate, ToolAbility::Type ability = ToolAbility::Type::None);

  // Gestures. Each returns a frame after the finger has lifted.
  void Tap(int slot) { phone().finger.Tap(PlaceOf(slot)), FinishGesture(); }
  void Drag(int from, int to) { Drag(from, PlaceOf(to)); }
  void Drag(int from, Vec2 to) { phone().finger.Drag(PlaceOf(from), to), FinishGesture(); }
  void FinishGesture();
  // As a busy phone hands a tap over: its press, then its lifting so many slow frames later, with the lifting's own
  // time `lasted` seconds after the press's.
  void TapLiftedLate(Vec2 place, double lasted, int frames = 6);
  void Wait(double seconds) { simulation.Wait(seconds); }
  [[nodiscard]] bool Eventually(const std::function<bool()>& condition) { return simulation.WaitUntil(condition, 30); }

  static SlotUI& Slot(int id) { return *LocalTable()->GetSlot(id); }
  static Vec2 PlaceOf(int slot) { return Slot(slot).object().position(); }
  static int FoodOn(const SlotUI& slot) { return slot.currentIngredient ? slot.currentIngredient->data->id : kNothing; }
  static int FoodOn(int slot) { return FoodOn(Slot(slot)); }
  template <class T>
  static T* In(int slot) {
    return Slot(slot).object().GetComponentInChildren<T>(Search::IncludeInactive);
  }

  // Counts the current phone's raises of an event from now on.
  static std::shared_ptr<int> Counter(auto& event) {
    auto count = std::make_shared<int>();
    event.Add([count] { ++*count; });
    return count;
  }

 private:
  void Prepare(const std::string& name, const std::string& level, int slots);
  void LoadMatch();
};

}  // namespace potluck
