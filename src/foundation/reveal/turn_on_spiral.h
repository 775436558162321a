#pragma once

#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

// Lays pieces along a square spiral, and switches them on from the middle outwards whenever it is enabled.
class TurnOnSpiral : public Component {
 public:
  enum class currentDirection { up, right, down, left };

  void DoAction() { HideEverything(); }
  void HideEverything() { SetAllActive(SpawnObjectList, false); }

  // Set by the scene.
  Template SpawnPrefab;
  Ref<Object> SpawnParent;
  int SpawnNumber = 1;
  currentDirection direction = currentDirection::up;
  float minimumDistace = 10;  // between two neighbours
  float startX = 0;           // where the next piece goes
  float startY = 0;
  float delay = 0;  // seconds after each piece

  ObjectList SpawnObjectList;

 private:
  void Awake() override;
  void OnEnable() override;
  void Advance();
  Routine ShowInTurn();

  int runs[4] = {0, 0, 1, 1};  // by direction; its next run ends after this many pieces and two
  int currentSpawnCount = 0;   // in this run
};

}  // namespace potluck
