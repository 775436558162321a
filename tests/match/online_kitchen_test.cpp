// Online kitchens: the host beside the AI chefs in seats 1 and 2, and the simulated cook's plans beside them.
#include "hosts/sim/cook_plan.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match_test.h"

namespace potluck {
namespace {

using Chat = ChatManagerScript;

class OnlineKitchenTest : public MatchTest {};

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
// for nothing more, and so frees its board.
TEST_F(OnlineKitchenTest, AChefPassesOnFoodThatOnlyAnotherTablesOrderWants) {
  StartOnline("FS0200");
  StartClock();
  EmptyKitchen();
  for (const int food : {0, 60, 2}) Chat::instance->ItemRequest(2, ObjectType::Ingredient, food);
  Lay(1, "Board+Lemon, -, Board+Sliced Salmon");
  Lay(2, "#Salmon Nigiri, -, -, Grill");
  ASSERT_TRUE(Eventually([] { return Count(Chat::instance->RequestsOf(2)) == Chat::MAX_REQUEST_COUNT; }, 2));
  EXPECT_TRUE(Eventually([] { return Table(1).ends_with(", -, Board"); }, 20)) << Kitchen();
  EXPECT_NE(Table(2).find("Salmon"), std::string::npos) << Kitchen();
}

// Where the cook sends what it cannot make itself, laid out in the warm-up, while the chefs leave their tables alone.
struct Sending {
  std::string_view name;
  std::string_view level;
  std::string_view mine;
  int seat;  // of the chef
  std::string_view chefs;
  int from;  // my slot that goes to the chef, or -1 for none
};

const Sending kSendings[] = {
    // Fried eggs break on the way, so the ticket goes to the pan before anyone asks for one.
    {"TicketToThePanForFoodThatSpoils", "BU0201", "#Sunrise Burger", 2, "-, -, Grill, Pan", 0},
    // A plate put down on the board leaves room: the chef drops the apple there, and the two change places.
    {"FoodToABoardThatAPlateStandsOn", "HW0102", "#Apple Pie, Apple", 1, "Board+Plate", 1},
    {"NoFoodToABoardAtWork", "HW0102", "#Apple Pie, Apple", 1, "Board+Carrot", -1},
};

class CookSendsTest : public MatchTest, public testing::WithParamInterface<Sending> {};

TEST_P(CookSendsTest, WhereItCanBeUsed) {
  const Sending& sending = GetParam();
  StartOnline(sending.level);
  EmptyKitchen();
  Lay(0, sending.mine);
  Lay(sending.seat, sending.chefs);
  simulation.Wait(1);
  ASSERT_EQ(Table(sending.seat), sending.chefs);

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

}  // namespace
}  // namespace potluck
