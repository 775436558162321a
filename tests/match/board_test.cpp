// The board's rules on one table, by real drags.
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/orders/recipe.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match_test.h"

namespace potluck {
namespace {

// Stands for the bin as a target. It lies outside the slot numbers.
constexpr int kBin = 99;

// One drag with the table before and after it. Slots are separated by commas from slot 0 on, with
// empty ones at the end left out: "-" is an empty slot, "#" marks an order, and "Board+Rice" is
// food on a tool.
struct Drop {
  const char* rule;
  const char* before;
  int target;  // the drag begins on slot 0
  const char* after;
};

class BoardTest : public MatchTest {
 protected:
  void SetUp() override {
    StartSolo();
    // Together these keep the warm-up from ending by itself. Tests about play end it with
    // StartClock.
    controller().StopReadyUpCountDown();
    controller().readUpTime = 9999;
  }

  // Each drop starts from an emptied kitchen, so none depends on the one before, and the trace
  // names the rule that failed. A failed drag to the bin leaves the function, and the drops after
  // it are not tried.
  void Check(std::initializer_list<Drop> drops) {
    for (const Drop& drop : drops) {
      SCOPED_TRACE(drop.rule);
      EmptyKitchen();
      Lay(0, drop.before);
      if (drop.target == kBin) {
        ASSERT_TRUE(Play("drag 'Local Slot 0' Bin"));
      } else {
        DragSlot(0, drop.target);
      }
      EXPECT_EQ(Table(0), drop.after);
      ExpectNothingHidden();
      CloseTips();
    }
  }

  // A drop, taken or refused, must leave the top object of each filled slot visible.
  static void ExpectNothingHidden() {
    for (const SlotUI* slot : board().localTable->slots) {
      EXPECT_TRUE(slot->isEmpty() || slot->topObject()->object().activeSelf()) << slot->object().name;
    }
  }

  // Seat 0 is the solo player, and the number -1 reaches the first pick slot.
  static SlotUI& Slot(int id) { return *board().GetPlayerSlot(0, id); }
};

TEST_F(BoardTest, DropsInTheWarmUp) {
  Check({
      {"a tool moves to a free slot", "Board", 1, "-, Board"},
      {"tools change places", "Board, Crate", 1, "Crate, Board"},
      {"a tool and an order change places", "Board, #Rice Balls", 1, "#Rice Balls, Board"},
      {"a tool does not displace food", "Board, Crate+Rice", 1, "Board, Crate+Rice"},
      {"nothing is combined yet", "Rice, #Rice Balls", 1, "Rice, #Rice Balls"},
      {"an order cannot be binned yet", "#Rice Balls", kBin, "#Rice Balls"},
      {"a tool cannot be binned", "Board", kBin, "Board"},
  });
}

TEST_F(BoardTest, DropsDuringPlay) {
  GM::instance->selectedLevel->duration = 600;  // the drops take longer than a match
  StartClock();
  // When an order meets food that it lacks, it ends up on the target slot whichever of the two was
  // dragged. In a swap both foods are put down, so the ice cream melts on slot 1 and the egg
  // breaks on slot 0.
  Check({
      {"food moves to a free slot", "Rice", 3, "-, -, -, Rice"},
      {"food goes onto a free tool", "Rice, Board", 1, "-, Board+Rice"},
      {"food changes places, also on a tool", "Rice, Board+Nori", 1, "Nori, Board+Rice"},
      {"an order takes food that it lacks", "Rice, #Rice Balls", 1, "-, #Rice Balls"},
      {"an order refuses other food", "Nori, #Rice Balls", 1, "Nori, #Rice Balls"},
      {"an order picks up loose food", "#Rice Balls, Rice", 1, "-, #Rice Balls"},
      {"an order leaves other food", "#Rice Balls, Nori", 1, "#Rice Balls, Nori"},
      {"an order leaves food on a tool", "#Rice Balls, Board+Rice", 1, "#Rice Balls, Board+Rice"},
      {"an order moves to a free slot", "#Rice Balls", 2, "-, -, #Rice Balls"},
      {"orders no longer change places", "#Rice Balls, #Hand Roll", 1, "#Rice Balls, #Hand Roll"},
      {"volatile food spoils when it is put down", "Ice Cream", 1, "-, Melted Ice Cream"},
      {"volatile food spoils on both sides of a swap", "Ice Cream, Fried Egg", 1, "Broken Egg, Melted Ice Cream"},
      {"volatile food spoils on the tool that made it", "Fried Egg, Pan", 1, "-, Pan+Broken Egg"},
      {"food is binned", "Rice", kBin, "-"},
      {"an order is binned", "#Rice Balls", kBin, "-"},
  });
}

TEST_F(BoardTest, AnOrderKeepsWhatWentIn) {
  StartClock();
  EmptyKitchen();
  Lay(0, "Rice, #Rice Balls, Plate");
  // The rice goes into the order on slot 1, which then moves onto the plate on slot 2 and takes it
  // in. What was done before the move must still be marked after it.
  DragSlot(0, 1);
  DragSlot(1, 2);
  EXPECT_EQ(Slot(2).currentRecipe->ingredientsDone, (std::vector{true, true, false}));
  EXPECT_TRUE(Slot(2).currentRecipe->hasPlate);
}

TEST_F(BoardTest, LockedSlotsAndObjectsOnTheirWayStayOutOfIt) {
  StartClock();
  EmptyKitchen();
  Lay(0, "Rice, -, Nori");
  // The three drags try a locked target, a target that is being sent and a source that is being
  // sent. Each must leave the table as it was.
  Slot(1).locked = true;
  DragSlot(0, 1);
  Slot(2).currentIngredient->sending = true;
  DragSlot(0, 2);
  DragSlot(2, 3);
  EXPECT_EQ(Table(0), "Rice, -, Nori");
  ExpectNothingHidden();
}

TEST_F(BoardTest, ACustomersOrderStaysInItsPickSlot) {
  StartClock();
  EmptyKitchen();
  ASSERT_TRUE(Play("drag 'Pick Slot 0' 'Local Slot 0'"));
  EXPECT_EQ(Table(0), "-");

  // The bin takes the order that the table refused. The pick slot is then empty, and still it
  // accepts no food.
  ASSERT_TRUE(Play("drag 'Pick Slot 0' Bin"));
  EXPECT_TRUE(Slot(-1).isEmpty());
  Lay(0, "Rice");
  ASSERT_TRUE(Play("drag 'Local Slot 0' 'Pick Slot 0'"));
  EXPECT_EQ(Table(0), "Rice");
}

TEST_F(BoardTest, VolatileFoodSurvivesOnTheToolThatProcessesIt) {
  std::vector<IngredientData*>& foods = GM::levelDesignData()->ingredientsList;
  // Makes salmon spoil into inedible food. The board has a step for salmon and keeps it whole,
  // while the sink has none and lets it spoil.
  foods[2]->volatileOutput = foods[21];
  Check({{"salmon", "Salmon, Board", 1, "-, Board+Salmon"}, {"elsewhere", "Salmon, Sink", 1, "-, Sink+Inedible"}});
}

TEST_F(BoardTest, IndestructibleFoodComesBackOnceThereIsRoom) {
  GM::levelDesignData()->ingredientsList[10]->isIndestructable = true;
  EmptyKitchen();
  // Nori is the food made indestructible. With a tool or food on all four slots it has nowhere to
  // return to, as the crate's slot does not count as room. Binning the rice on slot 1 frees a
  // place, and the nori appears there.
  Lay(0, "Crate+Nori, Rice, Rice, Rice");
  ASSERT_TRUE(Play("drag 'Local Slot 0' Bin \n wait 2"));
  EXPECT_EQ(Table(0), "Crate, Rice, Rice, Rice");
  ASSERT_TRUE(Play("drag 'Local Slot 1' Bin \n wait 1"));
  EXPECT_EQ(Table(0), "Crate, Nori, Rice, Rice");
}

}  // namespace
}  // namespace potluck
