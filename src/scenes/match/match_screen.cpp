/*
 * Builds the frame that the match scenes have in common: wall, counter, table area, top bar and
 * the layers above them, along with the event, board and display components. A scene constructs a
 * MatchScreen first, builds its table in the square from TableView, and passes that table to
 * FurnishKitchen, which makes it the local one and adds the bin, tips and hints. Later builders
 * rely on both steps.
 */
#include "scenes/match/match_screen.h"

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "foundation/data/theme_data.h"
#include "foundation/switches/game_object_events.h"
#include "kitchen/table/player_table.h"
#include "kitchen/tips/tips_panel.h"
#include "match/gm.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/kitchen_pieces.h"

namespace potluck::scenes {
namespace {

constexpr Vec2 kBackdropSize{1440, 1300};
constexpr float kBeyond = 600;  // wall and counter run on under notches and system bars

// Over the kitchen's own layers, and under the main scene's pop-ups.
constexpr int kResultsLayer = 50;
// Above the results, so that a dialog such as the one for a lost connection can still be seen over
// them.
constexpr int kDialogLayer = 60;

// Without a GM, a selected level or a theme, the backdrop of a default ThemeData is used, so the
// scene can also be built on its own.
Sprite BackdropOfLevel() {
  const LevelData* level = GM::instance ? GM::instance->selectedLevel : nullptr;
  return level && level->themeData ? level->themeData->backdrop : ThemeData().backdrop;
}

// The plain box fills the whole root and stops the pointer, while the tiles stand on the counter's
// edge within the safe area. Returns the space between that edge and the top bar.
Node BuildWall(Node root) {
  root.Box("Backdrop", kit::kTeal).BlocksPointer();
  const Node safe = root.SafeChild("Wall");
  safe.Picture("Tiles", BackdropOfLevel()).Size(kBackdropSize).At(kBottom, {0, MatchScreen::kCounterEdge});
  return safe.Child("Behind").Inset(0, kit::kTopBarHeight, 0, MatchScreen::kCounterEdge);
}

Node BuildCounter(Node root) {
  const Node safe = root.SafeChild("Counter");
  const Node top = safe.Box("Top", kit::kWood).Outline(kit::kOutline, kit::kInk).Inset({-kBeyond, 0});
  // The box is 1250 + 600 high and starts 600 below the safe area, so its upper edge lies exactly
  // at kCounterEdge.
  top.Height(MatchScreen::kCounterEdge + kBeyond).At(kBottom, {0, -kBeyond});
  return safe;
}

}  // namespace

// The order of declaration in the header decides the order of the children, and so what covers
// what. `guidance` exists by the time the body runs, which puts the recipe pop-up and the touch
// manager in it.
MatchScreen::MatchScreen(Node root)
    : root(root),
      managers(root.Child("Managers")),
      events(root.Child("Events").Add<LevelEvents>()),
      board(root.Child("Board").Add<LevelController>()),
      ui(root.Child("Display").Add<UI_container>()),
      wall(BuildWall(root)),
      counter(BuildCounter(root)),
      table(root.SafeChild("Table")),
      topBar(root.SafeChild("Top").Child("TopBar").Size(Screen::kDesignSize.x, kit::kTopBarHeight).At(kTop)),
      effects(root.Child("Effects")),
      guidance(root.SafeChild("Guidance")),
      results(root.Child("Results").Layer(kResultsLayer)),
      dialogs(root.Child("Dialogs").Layer(kDialogLayer)) {
  board.debugMode = App::IsDevelopmentBuild();
  board.ui = ui;
  root.Child("Display").Add<GameObjectEvents>().onEnable.Wire(ui, &UI_container::OnEnabled);
  board.levelDesignData = GM::levelDesignData();
  board.RecipePopUp = BuildRecipePopUp(guidance);
  BuildTouchManager(guidance);
}

// The square starts above the bottom bar and ends at 170 + 968.8 = 1138.8, a good 110 below the
// counter's edge.
Node MatchScreen::TableView(Node parent) {
  return parent.Child("View").Size(kTableSide).At(kBottom, {0, kBottomBarHeight});
}

Node FurnishKitchen(const MatchScreen& screen, PlayerTable& table) {
  const Node bar =
      screen.table.Child("BottomBar").Size(MatchScreen::kTableSide, MatchScreen::kBottomBarHeight).At(kBottom);
  // Built before the tips, the hints and the kitchen events, as all three are given the bin.
  Bin& bin = BuildBin(bar.Child("BinPlace").Size(MatchScreen::kBottomBarHeight), table);
  screen.board.localTable = table;
  screen.ui.tipsPanel = BuildTips(screen.guidance, bin);
  BuildSendController(screen.guidance, table);
  BuildHints(screen.guidance, table, bin);
  WireKitchenEvents(screen.events, &bin);

  const Node full = kit::Outlined(bar, "TableFull", Term("Game/Table_Full"), kit::kSmallText, kit::kYellow);
  screen.ui.fullTable = full.OneLine().Size(280, 50).At(kBottom).Hidden();
  return bar;
}

}  // namespace potluck::scenes
