/*
 * Builds the leaderboard dialog and gives its Leaderboard component the nodes that it works on.
 * One line builder serves the sand template, the yellow template and the stone line under the
 * list, so a change to the layout reaches all three.
 */
#include "scenes/results/results_parts.h"
#include "screens/results/leaderboard.h"

namespace potluck::scenes {
namespace {

constexpr float kLineHeight = 100;

// The kitchen's name grows into the width left over by the rank and the points. The ground floats,
// so it takes no place in the row.
LeaderboardEntryScript& BuildLine(Node root, Color color) {
  root.Height(kLineHeight).AsRow(20).Padding({24, 0});
  root.Box("Ground", color, 28).Floating();
  auto& line = root.Add<LeaderboardEntryScript>();
  line.ranking = kit::Body(root, "Rank", "-").OneLine().Width(90);
  line.restaurantName = kit::Body(root, "Kitchen").OneLine().Align(kLeft).Width(1).Grow();
  line.score = kit::Body(root, "Points").OneLine().Align(kRight).Width(150);
  return line;
}

// The ranked row and the unranked caption share one place and are handed over as separate holders,
// so that one can stand in for the other.
void BuildOwnPlace(Node parent, Leaderboard& board) {
  const Node place = parent.Child("Own").Height(kLineHeight);
  const Node ranked = place.Row("Ranked", 16);
  kit::Icon(ranked, "Icon", "trophy", 88);
  board.playerRanking = kit::Heading(ranked, "Rank");
  board.playerRestaurantName = kit::Heading(ranked, "Kitchen").OneLine();
  board.hasCookedHolder = ranked;
  board.hasNotCookedHolder = kit::Caption(place, "Unranked", Term("Game/Leaderboard_Unranked"));
}

}  // namespace

Leaderboard& BuildLeaderboard(Node parent) {
  auto dialog = kit::Dialog(parent, "Leaderboard", Term("Game/Leaderboard"), kit::Secondary);
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
  auto& board = dialog.root.Add<Leaderboard>();
  board.LeaderboardEntryPrefab = DefineTemplate("Results/Line", [](Node root) { BuildLine(root, kit::kSand); });
  board.MyLeaderboardEntryPrefab = DefineTemplate("Results/MyLine", [](Node root) { BuildLine(root, kit::kYellow); });

  BuildOwnPlace(dialog.body.Gap(16), board);
  const Node place = dialog.body.Child("Board").Height(960);
  // The spinner and the loaded column are siblings in one place of fixed height. Neither is hidden
  // here; the board gets both.
  board.leaderboardLoading = kit::Spinner(place);
  const Node loaded = place.Column("Loaded", 16);
  board.leaderboardSlotsHolder = loaded;
  board.entriesHolder = loaded.ScrollColumn("Lines", 10);
  board.playerScore = kit::Caption(loaded, "ThisMatch", Term("Game/Leaderboard_This_Match"));
  board.currentEntry = BuildLine(loaded.Child("Current"), kit::kStone);
  board.youBeatText = kit::Body(loaded, "Beaten", Term("Game/Leaderboard_You_Beat")).OneLine();
  return board;
}

}  // namespace potluck::scenes
