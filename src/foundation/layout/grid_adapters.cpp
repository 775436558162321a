/*
 * Fits grids to their space: one component derives the cell size from a length, the other the
 * spacing from its object's width.
 */
#include "foundation/layout/grid_adapters.h"

#include "engine/ui/layout.h"

namespace potluck {
namespace {

constexpr float kAvatarsWidth = 900;

}  // namespace

void GridLayoutDynamicCellSize::SetConstrainCount(int count) {
  if (auto* grid = GetComponent<GridLayoutGroup>()) grid->constraintCount = count;
}

Routine GridLayoutDynamicCellSize::ResizeAtEndOfFrame() {
  // A column or row count set later in the enabling frame is still taken into account.
  co_await EndOfFrame();
  auto* grid = GetComponent<GridLayoutGroup>();
  if (!grid || grid->constraint == GridLayoutGroup::Constraint::Flexible || grid->constraintCount < 1) co_return;
  const Vec2 gaps = grid->padding.total() + grid->spacing * (grid->constraintCount - 1);
  const bool byColumns = grid->constraint == GridLayoutGroup::Constraint::FixedColumnCount;
  // Three columns in 990 with a spacing of 15 and no padding give (990 - 30) / 3 = 320.
  const float side = (gridSize - (byColumns ? gaps.x : gaps.y)) / grid->constraintCount;
  grid->cellSize = {side, cellAspectRatio * side};
}

void CharacterSlot_GridScaler::Start() {
  the_width = object().size().x;
  // A width of 1080 with four children gives 180 / 4 = 45; the minimum of 1 avoids dividing by
  // zero.
  the_X = (the_width - kAvatarsWidth) / std::max(object().childCount(), 1);
  if (auto* grid = GetComponent<GridLayoutGroup>()) grid->spacing = {the_X, 0};
}

}  // namespace potluck
