// Online kitchens: the host beside the AI chefs in seats 1 and 2, and the simulated cook's plans beside them.
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "hosts/sim/cook_plan.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/bin.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_fuction.h"
#include "match_test.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

using Chat = ChatManagerScript;

class OnlineKitchenTest : public MatchTest {};

int FoodId(std::string_view name) {
  const auto& foods = GM::levelDesignData()->ingredientsList;
  const auto food =
      std::ranges::find_if(foods, [&](const IngredientData* it) { return it && it->objNameEditor == name; });
  return food == foods.end() ? -1 : (*food)->id;
}

// A chef asks for what it lacks until it holds as many requests as anyone may; it then goes on to pass the orders that
// it cannot make to the host, who has room, instead of asking on unheard, turn after turn. The other chef has no room.
TEST_F(OnlineKitchenTest, AChefThatMayAskForNoMorePassesOnWhatItCannotMake) {
  StartOnline("FS0102");
  StartClock();
  EmptyKitchen();
  Lay(1, "Board, Sink, Pot, Board");
  Lay(2, "Board, #Steamed Mussels, #Paella, Sink");
  ASSERT_TRUE(Eventually([] { return Count(Chat::instance->RequestsOf(2)) == Chat::MAX_REQUEST_COUNT; }, 10));
  EXPECT_TRUE(Eventually([] { return Table(0).find('#') != std::string::npos; }, 25)) << Kitchen();
}

// A chef without orders passes what lies on its board to the table whose order waits for it, though that table may ask
// for nothing more (its orders want a Plate, Rice and Salmon for its grill), and so frees its board.
TEST_F(OnlineKitchenTest, AChefPassesOnFoodThatOnlyAnotherTablesOrderWants) {
  StartOnline("FS0200");
  StartClock();
  EmptyKitchen();
  Lay(2, "#Salmon Nigiri, #Salmon Steak, -, Grill");
  for (const std::string_view food : {"Plate", "Rice", "Salmon"})
    Chat::instance->ItemRequest(2, ObjectType::Ingredient, FoodId(food));
  Lay(1, "Board+Lemon, -, Board+Sliced Salmon");
  ASSERT_TRUE(Eventually([] { return Count(Chat::instance->RequestsOf(2)) == Chat::MAX_REQUEST_COUNT; }, 2));
  EXPECT_TRUE(Eventually([] { return Table(1).ends_with(", -, Board"); }, 20)) << Kitchen();
  EXPECT_NE(Table(2).find("Salmon"), std::string::npos) << Kitchen();
}

// Food whose next step's tool is on another table goes there: the chef that holds the patty has no grill, and the host,
// who has the only free one, cannot take it from the chef. Each decision is one line of the chef's log.
TEST_F(OnlineKitchenTest, AChefHandsItsFoodToTheTableWhoseToolItsNextStepNeeds) {
  StartOnline("BU0101");
  StartClock();
  EmptyKitchen();
  for (const int seat : {1, 2}) Chat::instance->ChatRequestClearAll(seat);
  PhotonNetworkManager::PlayerAt(1)->debugMode = true;
  Lay(0, "Board, Grill");
  Lay(1, "Crate+Raw Patty, #Cheeseburger");
  Lay(2, "Crate, Pan");
  EXPECT_TRUE(Eventually([] { return Table(0).find("Raw Patty") != std::string::npos; }, 15)) << Kitchen();
  const auto logged = [this](std::string_view line) {
    return std::ranges::any_of(phone().log, [&](const LogEntry& entry) { return entry.text == line; });
  };
  EXPECT_TRUE(logged("Chef 1: ProcessFoodForRecipe: passes Raw Patty to seat 0"));
}

// Food that spoils on the way is never passed nor asked for: the host would get it broken. The other chef is busy.
struct Spoiling {
  std::string_view name;
  std::string_view level;
  std::string_view chefs;  // seat 1's table
  int askedFor;            // by the host, or -1
  std::string_view hosts;
};

const Spoiling kSpoilings[] = {
    {"AFriedEggThatWasAskedFor", "BU0200", "Pan, Fried Egg", 30, "-"},
    {"AFriedEggThatAnOrderWants", "BU0200", "Fried Egg", -1, "#Big Breakfast, Plate"},
    {"IceCreamThatWasAskedFor", "BU0201", "Crate+Ice Cream", 48, "-"},
};

void PrintTo(const Spoiling& spoiling, std::ostream* out) { *out << spoiling.name; }

class ChefAndSpoilingTest : public MatchTest, public testing::WithParamInterface<Spoiling> {};

TEST_P(ChefAndSpoilingTest, NothingIsPassedThatSpoilsOnTheWay) {
  const Spoiling& spoiling = GetParam();
  StartOnline(spoiling.level);
  StartClock();
  EmptyKitchen();
  Lay(0, spoiling.hosts);
  Lay(1, spoiling.chefs);
  Lay(2, "Board, Board, Board, Board");
  if (spoiling.askedFor != -1) Chat::instance->ItemRequest(0, ObjectType::Ingredient, spoiling.askedFor);
  const auto spoiled = [] {
    return std::ranges::any_of(std::array{0, 1}, [](int seat) {
      return Table(seat).find("Broken") != std::string::npos || Table(seat).find("Melted") != std::string::npos;
    });
  };
  EXPECT_FALSE(Eventually(spoiled, 12)) << Kitchen();
  EXPECT_EQ(Table(0), spoiling.hosts);
  for (const RequestItem& asked : Chat::instance->RequestsOf(1)) EXPECT_NE(asked.IngredientRequest, spoiling.askedFor);
}

INSTANTIATE_TEST_SUITE_P(Online, ChefAndSpoilingTest, testing::ValuesIn(kSpoilings),
                         [](const auto& info) { return std::string(info.param.name); });

// An order whose food spoils on the way goes to a table where that food is made, and a crate that hands it out makes
// it: chef 1 has no tool at all, and its Sundae waits for Ice Cream, which melts on the way. The other chef is full.
TEST_F(OnlineKitchenTest, AChefHandsAnOrderToTheCrateOfFoodThatSpoilsOnTheWay) {
  StartOnline("BU0201");
  StartClock();
  EmptyKitchen();
  Lay(0, "Crate");
  Lay(1, "-, -, -, #Sundae");
  Lay(2, "Board, Board, Board, Board");
  EXPECT_TRUE(Eventually([] { return Table(0).find("#Sundae") != std::string::npos; }, 15)) << Kitchen();
}

// What food that spoils on the way has become is of no use to anyone, and a chef throws it away.
TEST_F(OnlineKitchenTest, AChefBinsSpoiledFood) {
  StartOnline("BU0200");
  StartClock();
  EmptyKitchen();
  Lay(1, "Pan, Broken Egg, Melted Ice Cream, Inedible");
  EXPECT_TRUE(Eventually([] { return Table(1) == "Pan"; }, 8)) << Kitchen();
}

// A tap on the crate throws away the food lying there, and the next tap brings up the next food of the level's list.
// Chef 1 asks for a Potato, for its order's Fries, and for Fish; chef 2 taps its crate for the Fish, and a chef answers
// another chef's request only now and then. The Potato lying on chef 2's crate goes to chef 1 all the same, each time,
// not into the bin to come round again too late. The host's table is full, so chef 1 keeps its order.
TEST_F(OnlineKitchenTest, AChefHandsOnTheCratesFoodThatASeatAskedFor) {
  StartOnline("FS0201");
  StartClock();
  for (int round = 0; round < 4; ++round) {
    EmptyKitchen();
    for (const int seat : {1, 2}) Chat::instance->ChatRequestClearAll(seat);
    Lay(0, "Board, Board, Board, Board");
    Lay(1, "Board, Pan, #Fish and Chips");
    Chat::instance->ItemRequest(1, ObjectType::Ingredient, FoodId("Potato"));
    Lay(2, "Crate+Potato, Pan, #Fish and Chips");
    EXPECT_TRUE(Eventually([] { return Table(1).find("Potato") != std::string::npos; }, 3))
        << "round " << round << ": " << Kitchen();
  }
}

// Chef 2's Calamari Cone waits for Squid Rings and Lemon Wedges, which only the host's board makes, and it asks for
// them. The host asks for Fish again each time that it uses one, so chef 1 always has a request to tap its crate for
// that is one step away. The cut food asked for by chef 2 is two steps away for chef 1: it comes in its turn all the
// same, and the Squid or the Lemon that the crate brings up goes to the host's board, though the host has only the one
// free slot that a person keeps for what is asked for.
TEST_F(OnlineKitchenTest, AChefMakesInItsTurnARequestThatIsTwoStepsAway) {
  StartOnline("FS0201");
  StartClock();
  EmptyKitchen();
  for (const int seat : {1, 2}) Chat::instance->ChatRequestClearAll(seat);
  Lay(0, "Board, Grill, Grill");
  Lay(1, "Crate");
  Lay(2, "Pan, #Calamari Cone");
  const auto hostUsesFish = [] {
    for (SlotUI* slot : board().GetTable(0)->slots) {
      Ingredient* food = slot->currentIngredient;
      if (food && food->ingredientData->objNameEditor == "Fish")
        board().PassingToBin(food, slot, nullptr, LevelController::kLocalPlayer);
    }
    if (Count(Chat::instance->RequestsOf(0)) == 0)
      Chat::instance->ItemRequest(0, ObjectType::Ingredient, FoodId("Fish"));
  };
  const auto handed = [&] {
    hostUsesFish();
    return Table(0).find("Squid") != std::string::npos || Table(0).find("Lemon") != std::string::npos;
  };
  bool any = false;
  for (int round = 0; round < 3 && !any; ++round) {
    phone().finger.Tap({540, 1500});  // a touch on the wall: the host is there, though it only looks on
    any = Eventually(handed, 20);
  }
  EXPECT_TRUE(any) << Kitchen();
}

// A tap on the crate throws away the food lying there. Chef 2 looks for a Fish on its crate for its Fish and Chips:
// the Potato lying there goes to its board for the order's Fries first, and the Plate that lies beside its full table
// is not put on the empty crate to make room, to go with the next tap. The other tables have no room to spare.
struct CrateFood {
  std::string_view name;
  std::string_view chefs;  // seat 2's table
  std::string_view food;   // which is on seat 2's table, off the crate, five seconds later
};

const CrateFood kCrateFoods[] = {
    {"ThatItsOrderWants", "Crate+Potato, Board, Pan, #Fish and Chips", "Potato"},
    {"BesideAFullTable", "Crate, Pan, Plate, #Fish and Chips", "Plate"},
};

void PrintTo(const CrateFood& food, std::ostream* out) { *out << food.name; }

class ChefAtTheCrate : public MatchTest, public testing::WithParamInterface<CrateFood> {};

TEST_P(ChefAtTheCrate, ThrowsAwayNoFoodThatItCouldUse) {
  const CrateFood& food = GetParam();
  StartOnline("FS0201");
  StartClock();
  EmptyKitchen();
  for (const int seat : {1, 2}) Chat::instance->ChatRequestClearAll(seat);
  Lay(0, "Board, Board, Board");
  Lay(1, "Board, Board, Board, Board");
  Lay(2, food.chefs);
  simulation.Wait(5);
  std::string table = Table(2);
  const std::string onCrate = Format("Crate+{}", food.food);
  if (const size_t crate = table.find(onCrate); crate != std::string::npos) table.erase(crate, onCrate.size());
  EXPECT_NE(table.find(food.food), std::string::npos) << Kitchen();
}

INSTANTIATE_TEST_SUITE_P(Online, ChefAtTheCrate, testing::ValuesIn(kCrateFoods),
                         [](const auto& info) { return std::string(info.param.name); });

// A closed lid keeps what is inside from a chef as from a finger. The chef bakes its Dough; the host then asks for a
// Pizza Base, which the Dough would make on the chef's board, and the Dough stays in the oven all the same.
TEST_F(OnlineKitchenTest, AChefTakesNothingOutOfAClosedOven) {
  StartOnline("PI0101");
  StartClock();
  EmptyKitchen();
  for (const int seat : {1, 2}) Chat::instance->ChatRequestClearAll(seat);
  Lay(1, "Sink, Sink, Sink, Sink");
  Lay(2, "Oven+Dough, Board+Cheese");
  const SlotUI& oven = *board().GetPlayerSlot(2, 0);
  ASSERT_TRUE(Eventually([&] { return oven.locked; }, 5)) << Kitchen();
  // Nor does the board move it out when asked on the chef's behalf: put, pass and bin alike.
  SlotUI& lid = *board().GetPlayerSlot(2, 0);
  Ingredient* dough = lid.currentIngredient;
  ASSERT_NE(dough, nullptr);
  EXPECT_FALSE(board().PassingToSlot(dough, nullptr, &lid, board().GetPlayerSlot(2, 2), 2));
  board().PassingToAvatar(dough, &lid, LevelController::AvatarOf(0), 2);
  board().PassingToBin(dough, &lid, nullptr, 2);
  simulation.Wait(1);
  ASSERT_TRUE(Table(2).starts_with("Oven+Dough")) << Kitchen();
  const auto& foods = GM::levelDesignData()->ingredientsList;
  const auto base = std::ranges::find_if(
      foods, [](const IngredientData* food) { return food && food->objNameEditor == "Pizza Base"; });
  ASSERT_NE(base, foods.end());
  Chat::instance->ItemRequest(0, ObjectType::Ingredient, (*base)->id);
  EXPECT_FALSE(Eventually([&] { return oven.locked && !Table(2).starts_with("Oven+Dough"); }, 8)) << Kitchen();
}

// Food that a move takes off a tool is not worked there while the server relays the move. A Dirty Bowl dropped on the
// Sink changes places with the Muddy Leek that it is all but done washing, by a finger's drop or a chef's, and the Sink
// is tapped at once: worked on, the leek would be finished as it left, its Leek would take the bowl's place, and the
// Muddy Leek would lie where no hand could lift it again.
struct Leaving {
  std::string_view name;
  int seat;  // that moves, by a finger at seat 0
  std::string_view table;
  int from, to;
  std::string_view after;
};

const Leaving kLeavings[] = {
    {"SwappedByAFinger", 0, "Sink+Muddy Leek, Dirty Bowl", 1, 0, "Sink+Dirty Bowl, Muddy Leek"},
    {"SwappedByAChef", 1, "Sink+Muddy Leek, Dirty Bowl", 1, 0, "Sink+Dirty Bowl, Muddy Leek"},
    {"TakenOffByAChef", 1, "Sink+Muddy Leek", 0, 1, "Sink, Muddy Leek"},
};

void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

class LeavingATool : public MatchTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingATool, IsNotWorkedOnTheWay) {
  const Leaving& leaving = GetParam();
  StartOnline("SO0201");
  StartClock();
  EmptyKitchen();
  for (const int chef : {1, 2}) {
    Chat::instance->ChatRequestClearAll(chef);
    if (chef != leaving.seat) Lay(chef, "Board, Board, Board, Board");
  }
  Lay(leaving.seat, leaving.table);
  SlotUI& from = *board().GetPlayerSlot(leaving.seat, leaving.from);
  SlotUI& to = *board().GetPlayerSlot(leaving.seat, leaving.to);
  Ingredient* leek = board().GetPlayerSlot(leaving.seat, 0)->currentIngredient;
  ASSERT_TRUE(leek && from.currentIngredient) << Kitchen();
  leek->progressFloat = static_cast<float>(leek->ingredientData->transformRequirement) - 0.01f;
  const int ai = leaving.seat == 0 ? LevelController::kLocalPlayer : leaving.seat;
  ASSERT_TRUE(board().PassingToSlot(from.currentIngredient, to.topObject(), &from, &to, ai));
  board().GetPlayerSlot(leaving.seat, 0)->currentTool->toolFunction()->ClickThis(ai);  // before the move comes back
  EXPECT_TRUE(Eventually([&] { return Table(leaving.seat) == leaving.after; }, 1)) << Kitchen();
  const SlotUI& leftAt = *board().GetPlayerSlot(leaving.seat, 1);
  EXPECT_NE(LevelController::Liftable(leftAt), nullptr) << "the Muddy Leek can never be lifted, " << Kitchen();
}

INSTANTIATE_TEST_SUITE_P(Online, LeavingATool, testing::ValuesIn(kLeavings),
                         [](const auto& info) { return std::string(info.param.name); });

// An order handed from one chef to the other is not handed straight back. Chef 1's Big Breakfast waits for a fried
// egg, which breaks on the way, and only chef 2 has a pan; chef 2 has one slot to spare, which the order would fill.
struct HandingBack {
  std::string_view name;
  std::string_view first;  // chef 1's table
};

const HandingBack kHandingsBack[] = {
    // A chef whose table the order would fill would make room with it at once: the order stays where it is.
    {"ForItsFriedEgg", "#Big Breakfast, Sink"},
    // Both tables full in turn: each makes room by handing the order to the other, which keeps what it was just given.
    {"ToMakeRoom", "#Big Breakfast, Sink, Sink, Sink"},
};

void PrintTo(const HandingBack& handing, std::ostream* out) { *out << handing.name; }

class ChefPairTest : public MatchTest, public testing::WithParamInterface<HandingBack> {};

TEST_P(ChefPairTest, DoesNotHandAnOrderBackAndForth) {
  StartOnline("BU0200");
  StartClock();
  EmptyKitchen();
  for (const int seat : {1, 2}) {
    Chat::instance->ChatRequestClearAll(seat);
    PhotonNetworkManager::PlayerAt(seat)->debugMode = true;
  }
  Lay(0, "Sink, Sink, Sink");
  Lay(1, GetParam().first);
  Lay(2, "Pan, Sink, Sink");
  const size_t from = phone().log.size();
  static_cast<void>(Eventually([] { return false; }, 15));
  const auto passes = std::ranges::count_if(std::span(phone().log).subspan(from), [](const LogEntry& entry) {
    return entry.text.starts_with("Chef ") && entry.text.find("passes Big Breakfast") != std::string::npos;
  });
  EXPECT_LE(passes, 2) << Kitchen();
}

INSTANTIATE_TEST_SUITE_P(Online, ChefPairTest, testing::ValuesIn(kHandingsBack),
                         [](const auto& info) { return std::string(info.param.name); });

// What a seat has just handed a chef does not go straight back to it, though that seat asks for it: the host or the
// other chef passes its Rice to chef 1 and then asks for Rice. Chef 1 has nothing to make with it.
class ChefHandsBackTest : public MatchTest, public testing::WithParamInterface<int> {};

TEST_P(ChefHandsBackTest, NothingToTheSeatThatJustGaveIt) {
  const int giver = GetParam();
  StartOnline("SU0100");
  StartClock();
  EmptyKitchen();
  for (const int seat : {1, 2}) Chat::instance->ChatRequestClearAll(seat);
  for (const int seat : {0, 2}) Lay(seat, seat == giver ? "Rice, Board, Board" : "Board, Board, Board, Board");
  Lay(1, "Board, -, Board, Board");
  SlotUI& from = *board().GetTable(giver)->GetSlot(0);
  board().PassingToAvatar(from.topObject(), &from, LevelController::AvatarOf(1), giver);
  ASSERT_TRUE(Eventually([] { return Table(1) == "Board, Rice, Board, Board"; }, 3)) << Kitchen();
  const auto& foods = GM::levelDesignData()->ingredientsList;
  const auto rice =
      std::ranges::find_if(foods, [](const IngredientData* food) { return food && food->objNameEditor == "Rice"; });
  ASSERT_NE(rice, foods.end());
  Chat::instance->ItemRequest(giver, ObjectType::Ingredient, (*rice)->id);
  EXPECT_FALSE(Eventually([&] { return Table(giver).find("Rice") != std::string::npos; }, 8)) << Kitchen();
}

INSTANTIATE_TEST_SUITE_P(Online, ChefHandsBackTest, testing::Values(0, 2),
                         [](const auto& info) { return info.param == 0 ? "Host" : "OtherChef"; });

// A host who readies and then only taps Ask now and then holds a tool that a chef's order needs. In the warm-up, the
// only time tools may be asked for, the chef asks for it; and the chefs cook on with what they have.
class StalledHostTest : public MatchTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(StalledHostTest, LeavesTheChefsCooking) {
  StartOnline(GetParam());
  for (const int seat : {1, 2}) PhotonNetworkManager::PlayerAt(seat)->debugMode = true;
  ASSERT_TRUE(Play("tap WarmUp/Controls/Ready"));
  bool askedForATool = false;
  int served = 0;
  const float end = Time::Now() + board().currentLevel->duration + 60;
  while (GM::IsState(State::LevelPreparing) || GM::IsState(State::LevelPlaying)) {
    ASSERT_LT(Time::Now(), end);
    ASSERT_TRUE(Play("tap-if Ask"));
    static_cast<void>(Eventually(
        [&] {
          if (!Chat::instance || !LevelController::instance) return true;
          for (const int seat : {1, 2}) {
            const auto& asked = Chat::instance->RequestsOf(seat);
            askedForATool =
                askedForATool || std::ranges::any_of(asked, [](auto& item) { return item.ToolsRequest != -1; });
          }
          if (GM::IsState(State::LevelPlaying)) served = Count(board().doneRecipeList);
          return false;
        },
        15));
  }
  EXPECT_TRUE(askedForATool);
  EXPECT_GT(served, 0);
}

INSTANTIATE_TEST_SUITE_P(Online, StalledHostTest, testing::Values("SU0000", "FS0000"));

// Where the cook sends what it cannot make itself, laid out in the warm-up, while the chefs leave their tables alone.
struct Sending {
  std::string_view name;
  std::string_view level;
  std::string_view mine;
  int seat;  // of the chef
  std::string_view chefs;
  int from;                      // my slot that goes to the chef, or -1 for none
  std::string_view others = "";  // the other chef's table
};

const Sending kSendings[] = {
    // Fried eggs break on the way, so the ticket goes to the pan before anyone asks for one.
    {"TicketToThePanForFoodThatSpoils", "BU0201", "#Sunrise Burger", 2, "-, -, Grill, Pan", 0},
    // A plate put down on the board leaves room: the chef drops the apple there, and the two change places.
    {"FoodToABoardThatAPlateStandsOn", "HW0102", "#Apple Pie, Apple", 1, "Board+Plate", 1},
    {"NoFoodToABoardAtWork", "HW0102", "#Apple Pie, Apple", 1, "Board+Carrot", -1},
    // My full table takes no food, and no table has two slots to spare: the ticket goes to the Chopped Onion it waits
    // for, where one slot is free, and makes room on mine.
    {"TicketToItsFoodFromAFullTable", "SO0202", "Board, #Onion Soup, Sink, #Mushroom Soup", 2,
     "Dirty Bowl, -, Board, Chopped Onion", 1, "Pot, Board, #Noodle Soup"},
};

class CookSendsTest : public MatchTest, public testing::WithParamInterface<Sending> {};

TEST_P(CookSendsTest, WhereItCanBeUsed) {
  const Sending& sending = GetParam();
  StartOnline(sending.level);
  EmptyKitchen();
  Lay(0, sending.mine);
  Lay(sending.seat, sending.chefs);
  Lay(3 - sending.seat, sending.others);
  simulation.Wait(1);
  ASSERT_EQ(Table(sending.seat), sending.chefs) << Kitchen();

  const sim::CookMove move = sim::PlanNextMove();
  if (sending.from < 0) {
    EXPECT_FALSE(move) << Kitchen();
    return;
  }
  EXPECT_EQ(move.kind, sim::CookMove::Kind::Drag) << Kitchen();
  EXPECT_EQ(move.slot.get(), board().localTable->GetSlot(sending.from));
  EXPECT_EQ(move.target.get(), &LevelController::AvatarOf(sending.seat)->object());
}

INSTANTIATE_TEST_SUITE_P(Online, CookSendsTest, testing::ValuesIn(kSendings),
                         [](const auto& info) { return std::string(info.param.name); });

// What the cook's own ticket waits for stays on its table, though a chef's ticket is further on and wants it too.
TEST_F(OnlineKitchenTest, CookKeepsTheFoodItsTicketWaitsFor) {
  StartOnline("SU0000");
  EmptyKitchen();
  Lay(0, "#Salmon Nigiri, Sliced Salmon");
  Lay(1, "#Salmon Nigiri");
  Lay(2, "Board, Board, Board, Board");
  board().GetTable(1)->GetSlot(0)->currentRecipe->ingredientsDone[0] = true;  // its plate is in

  const sim::CookMove move = sim::PlanNextMove();
  EXPECT_EQ(move.kind, sim::CookMove::Kind::Drag) << Kitchen();
  EXPECT_EQ(move.slot.get(), board().localTable->GetSlot(1));
  EXPECT_EQ(move.target.get(), &board().localTable->GetSlot(0)->object()) << Kitchen();
}

// Food ready on one table for a ticket on another waits for it only while one of them will be handed over; the chefs
// hand either only where a slot stays free, so with one slot free on my table nothing comes, and I do without.
struct Waiting {
  std::string_view name;
  std::string_view level;
  std::string_view mine;
  std::string_view chefs;  // seat 2's table; seat 1's is full
  int from;                // my slot that moves
  int to;                  // onto my slot, or -1 for the bin
};

const Waiting kWaitings[] = {
    // A fried egg would spoil on the way to the chef's Sunrise Burger, which does not come: it goes, and frees the pan
    // for the Bacon that my Bacon Burger waits for.
    {"ForATicketThatCannotCome", "BU0201", "-, Pan+Fried Egg, #Bacon Burger, Bacon", "-, #Sunrise Burger, Grill, Crate",
     1, -1},
    // The chef's Lemon Wedges are not handed to me unasked: my own Lemon goes onto my board, not into the bin.
    {"ForFoodThatAChefWillNotHand", "FS0200", "Lemon, #Catch of the Day, Board", "-, Grill, Crate, Lemon Wedges", 0, 2},
};

class CookWaitsTest : public MatchTest, public testing::WithParamInterface<Waiting> {};

TEST_P(CookWaitsTest, OnlyForWhatComes) {
  const Waiting& waiting = GetParam();
  StartOnline(waiting.level);
  EmptyKitchen();
  Lay(0, waiting.mine);
  Lay(1, "Board, Board, Board, Board");
  Lay(2, waiting.chefs);

  const sim::CookMove move = sim::PlanNextMove();
  EXPECT_EQ(move.kind, sim::CookMove::Kind::Drag) << Kitchen();
  EXPECT_EQ(move.slot.get(), board().localTable->GetSlot(waiting.from)) << Kitchen();
  const Object* target =
      waiting.to < 0 ? &FindComponent<Bin>()->object() : &board().localTable->GetSlot(waiting.to)->object();
  EXPECT_EQ(move.target.get(), target) << Kitchen();
}

INSTANTIATE_TEST_SUITE_P(Online, CookWaitsTest, testing::ValuesIn(kWaitings),
                         [](const auto& info) { return std::string(info.param.name); });

// What a chef has just handed the cook, food or a ticket, does not go straight back to it, though that chef's ticket
// wants the food, or its table is the one with room for the ticket.
struct HandedBack {
  std::string_view name;
  std::string_view mine;
  std::string_view chefs;
  int passed;  // the chef's slot
};

const HandedBack kHandedBack[] = {
    {"Food", "-", "Sliced Salmon, #Salmon Nigiri", 0},
    {"Ticket", "Board, Board, Board, -", "#Salmon Nigiri", 0},
};

class CookHandsBackTest : public MatchTest, public testing::WithParamInterface<HandedBack> {};

TEST_P(CookHandsBackTest, NothingToTheChefThatJustGaveIt) {
  const HandedBack& handed = GetParam();
  StartOnline("SU0000");
  EmptyKitchen();
  Lay(0, handed.mine);
  Lay(1, handed.chefs);
  Lay(2, "Board, Board, Board, Board");
  sim::Handovers handovers;
  handovers.Listen();
  SlotUI& from = *board().GetTable(1)->GetSlot(handed.passed);
  board().PassingToAvatar(from.topObject(), &from, LevelController::AvatarOf(0), 1);
  ASSERT_TRUE(Eventually([&] { return from.isEmpty(); }, 3)) << Kitchen();
  simulation.Wait(0.5);

  const sim::CookMove move = sim::PlanNextMove(&handovers);
  EXPECT_NE(move.target.get(), &LevelController::AvatarOf(1)->object()) << Kitchen();
  EXPECT_EQ(sim::PlanNextMove().target.get(), &LevelController::AvatarOf(1)->object())
      << "the fixture: without the memory it goes back, " << Kitchen();
}

INSTANTIATE_TEST_SUITE_P(Online, CookHandsBackTest, testing::ValuesIn(kHandedBack),
                         [](const auto& info) { return std::string(info.param.name); });

// A cook whose full table gives it nothing to do, in a kitchen with no room, still touches the screen now and then, as
// a player who is there does, so the away countdown never puts it out of the kitchen.
TEST_F(OnlineKitchenTest, ACookWithNothingToDoStaysInTheKitchen) {
  StartOnline("SU0000");
  StartClock();
  EmptyKitchen();
  Lay(0, "Board, #Salmon Nigiri, Board, #Salmon Nigiri");
  for (const int seat : {1, 2}) Lay(seat, "Board, Board, Board, Board");
  ASSERT_EQ(board().localTable->GetNumEmptySlots(), 0) << Kitchen();
  ASSERT_TRUE(Play("cook 60"));
  simulation.Wait(55);  // the countdown runs for 40 s without a touch
  EXPECT_TRUE(LevelController::instance && GM::IsState(State::LevelPlaying));
}

}  // namespace
}  // namespace potluck
