// What the builders of the results share.
#pragma once

#include "scenes/kit/celebration.h"
#include "scenes/kit/pages.h"

namespace potluck {

class Leaderboard;

namespace scenes {

class MatchScreen;

// A results page: a card under a ribbon, with room above it for chefs and a row of buttons below.
struct Podium {
  UI_PageBase& page;
  Node root;
  Node panel;
  Node stage;  // whoever stands here is behind the card
  Node card;
  Node ribbon;
  Node buttons;
};
Podium BuildPodium(Node parent, std::string name, Wording title, kit::Tone tone, float stageHeight);

// A tile with a picture over a figure, for a row on a card.
struct FigureTile {
  Node tile;
  Node icon;
  Node figure;
};
FigureTile BuildFigureTile(Node row, std::string name, std::string_view icon);

Podium BuildScorePage(const MatchScreen& screen);
Leaderboard& BuildLeaderboard(Node parent);
UI_PageBase& BuildRewardPages(Node parent);  // gives the first of them

}  // namespace scenes

}  // namespace potluck
