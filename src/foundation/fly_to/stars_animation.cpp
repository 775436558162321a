/*
 * Keeps the granted gold and amber counts, then picks each icon's picture by its place in the
 * burst.
 */
#include "foundation/fly_to/stars_animation.h"

#include "multiplayer/lobby/room_lobby_page.h"

namespace potluck {

void StarsAnimation::Awake() {
  TranslationAnimation::Awake();
  RoomLobbyPage::OnStarsGranted.Add(this, &StarsAnimation::OnStarsGranted);
}

void StarsAnimation::OnStarsGranted(int gold, int amber, int purple) {
  goldStars = gold;
  amberStars = amber;
  InitAnimation(gold + amber + purple);
}

// The count excludes the icon being made: with 2 gold and 1 amber, counts 0 and 1 give gold, 2
// gives amber and 3 purple.
TranslationAnimationObject* StarsAnimation::Spawn() {
  if (spawnedCount() < goldStars) return SpawnShowing(goldStarSprite);
  return SpawnShowing(spawnedCount() < goldStars + amberStars ? amberStarSprite : purpleStarSprite);
}

}  // namespace potluck
