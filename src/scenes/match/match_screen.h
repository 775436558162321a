#pragma once

#include "engine/ui/node.h"
#include "foundation/pages/ui_page_base.h"
#include "match/board/level_controller.h"
#include "match/controllers/game_controller_base.h"
#include "match/display/ui_container.h"
#include "match/level_events.h"

namespace potluck::scenes {

// What the three match scenes share while they are being built: the room, its places, and the components that hold
// everything else together.
class MatchScreen {
 public:
  // Heights above the bottom of the safe area. A taller screen shows more wall.
  static constexpr float kBottomBarHeight = 170;
  static constexpr float kTableSide = 968.8f;
  static constexpr float kCounterEdge = 1250;

  explicit MatchScreen(Node root);

  const Node root;
  const Node managers;  // for components with nothing to show
  LevelEvents& events;
  LevelController& board;
  UI_container& ui;

  // Back to front.
  const Node wall;     // from the counter's edge up to the top bar; whoever stands here is behind the counter
  const Node counter;  // all of the safe area, in front of the counter
  const Node table;    // the local player's, with the bottom bar
  const Node topBar;
  const Node effects;  // these four cover the screen
  const Node guidance;
  const Node results;
  const Node dialogs;

  static Node TableView(Node parent);  // the square in which a table's slots lie
};

// Makes the table the local one, and gives it a bin, tips, hints and flights. Gives the strip under the table.
Node FurnishKitchen(const MatchScreen& screen, PlayerTable& table);

// The clock, the score, the warm-up's Ready button and the announcements of a match against the clock. Gives the
// hint that asks for the warm-up's confirmation, hidden.
Node BuildMatchDisplay(const MatchScreen& screen, GameControllerBase& controller);

// The menu button and its page, from which a player can leave. Gives the page.
UI_PageBase& BuildOptions(const MatchScreen& screen, GameControllerBase& controller, Wording title);

// What a player of a network match sees when somebody has dropped out, left or come back.
void BuildPausePages(const MatchScreen& screen, GameControllerBase& controller);

}  // namespace potluck::scenes
