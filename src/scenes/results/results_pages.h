#pragma once

#include "engine/ui/node.h"

namespace potluck {

class GameControllerTutorial;

namespace scenes {

class MatchScreen;

// What follows a match: the score with its leaderboard, the rewards, and the bonus, which leads back to the lobby.
void BuildResults(const MatchScreen& screen);

// The tutorial has only the score, which leads to the menus.
void BuildTutorialResults(const MatchScreen& screen, GameControllerTutorial& controller);

}  // namespace scenes

}  // namespace potluck
