/*
 * Creates the pieces once, inactive, each at the current position, which Advance then moves one
 * step along the spiral. Every activation hides them all and shows them in the order they were
 * created.
 */
#include "foundation/reveal/turn_on_spiral.h"

namespace potluck {

void TurnOnSpiral::Awake() {
  for (int i = 1; i <= SpawnNumber; ++i) {
    Object* piece = Instantiate(SpawnPrefab, SpawnParent, [](Object& root) { root.SetActive(false); });
    if (!piece) return;
    piece->name = Format("Spawn_{}", i);
    piece->SetLocalPosition({startX, startY});
    SpawnObjectList.emplace_back(piece);
    Advance();
  }
}

void TurnOnSpiral::Advance() {
  constexpr Vec2 kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  int heading = static_cast<int>(direction);
  // Starting upwards, the runs are 1 up, 1 right, 2 down, 2 left, 3 up, 3 right: each direction's
  // run grows by two every time round.
  if (++currentSpawnCount == runs[heading] + 2) {
    currentSpawnCount = 1;
    runs[heading] += 2;
    heading = (heading + 1) % Count(kSteps);
    direction = static_cast<currentDirection>(heading);
  }
  startX += kSteps[heading].x * minimumDistace;
  startY += kSteps[heading].y * minimumDistace;
}

void TurnOnSpiral::OnEnable() {
  HideEverything();
  StartRoutine(ShowInTurn());
}

Routine TurnOnSpiral::ShowInTurn() {
  for (Object* piece : ObjectList(SpawnObjectList)) {
    if (piece) piece->SetActive(true);
    co_await Seconds(delay);
  }
}

}  // namespace potluck
