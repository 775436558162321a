/*
 * Builds the match of a single player, who cooks on one wide table for customers at the counter.
 * The controller receives the customers, their trays and the table's slots, while the frame, the
 * top bar and the options page come from the same builders as in a network match. Here the options
 * page also pauses the game.
 */
#include "kitchen/avatars/customer_slot.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/controllers/game_controller_solo.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/match/match_scenes.h"
#include "scenes/match/match_screen.h"
#include "scenes/onboarding/ingame_guidance.h"
#include "scenes/results/results_pages.h"

namespace potluck::scenes {
namespace {

constexpr int kCustomers = 2;
constexpr float kSmaller = 0.8f;  // than the table's own slots

// Each customer stands behind the slot in which their order waits.
void BuildCustomers(const MatchScreen& screen, GameControllerSolo& controller) {
  for (int index = 0; index < kCustomers; ++index) {
    // Half a slot to either side of the middle: index 0 gets -0.5 and index 1 gets 0.5 of
    // kSlotSize. The 0.5 fits two customers and has to change with kCustomers.
    const float x = kSlotSize * (static_cast<float>(index) - 0.5f);
    const Node place = screen.counter.Child("CustomerPlace").Size(300).CenterAt(kBottom, {x, 1630}).Scale(kSmaller);
    controller.customers.emplace_back(BuildCustomer(place, index));
    const Node tray = screen.counter.Child("Tray").Size(kSlotSize).CenterAt(kBottom, {x, 1340}).Scale(kSmaller);
    // A customer and their tray get the same index and the same x, so entry i of `customers`
    // belongs to entry i of `pickSlots`.
    controller.pickSlots.emplace_back(BuildPickSlot(tray, index));
  }
}

}  // namespace

void BuildSoloMatchScene(Node root) {
  const MatchScreen screen(root);
  auto& controller = root.Child("Controller").Add<GameControllerSolo>();

  const PanningTable wide = BuildPanningTable(MatchScreen::TableView(screen.table));
  FurnishKitchen(screen, wide.table);
  // The same table serves as the local one and as that of seat 0, the only seat filled here.
  screen.board.playerTables[0] = wide.table;
  controller.allSlots = wide.table.slots;
  BuildCustomers(screen, controller);
  BuildSoloChat(screen.managers);

  // The player is never on screen here, but what happens to them is still told to their avatar.
  screen.ui.localPlayerCharacters = BuildChef(screen.managers.Child("Offstage").Alpha(0).IgnoresPointer(), "Me", true);

  const Node readyHint = BuildMatchDisplay(screen, controller);
  // The hint appears together with the other delayed controls.
  screen.ui.delayShow.push_back(readyHint);
  UI_PageBase& options = BuildOptions(screen, controller, Term("Game/Paused"));
  // Tied to the page and not to its buttons, so that the game pauses and resumes whichever way the
  // page is opened or closed.
  options.OpenPageEvent.Wire(controller, &GameControllerSolo::PauseByOption);
  options.ClosePageEvent.Wire(controller, &GameControllerSolo::UnpauseByOption);
  BuildResults(screen);
  BuildIngameGuidance(screen);
}

}  // namespace potluck::scenes
