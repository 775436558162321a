#pragma once

#include <vector>

#include "economy/cosmetics/avatar.h"
#include "engine/core/core.h"
#include "foundation/common/objects.h"
#include "screens/results/match_stars.h"
#include "screens/results/rank_fill.h"

namespace potluck {

class CosmeticDB;
class NumberLerp;
class ScrollView;

// One place in the list of delivered orders.
class OrderTile : public Component {
 public:
  Ref<Image> tileImage;
  Ref<Text> tileText;
};

// The score screen: whenever it is enabled it counts the score up, lights a star at each threshold, and shows the chefs
// and their orders. It only shows the result; RewardScreen counts what is kept.
class EndGame : public Component {
 public:
  struct ThemeBackgrounds {
    Ref<Object> sushi, soup, burgers, pizza;
  };

  // Set by the scene.
  Ref<Object> highScoreMedal;
  ObjectList allRankStars;
  CosmeticDB* cosmeticDB = nullptr;
  std::vector<Avatar> characters;  // by seat
  Ref<Text> currentStarRankText;
  Ref<Text> finishText;
  Ref<NumberLerp> numLerp;
  std::array<RankFill, 3> rankFillBars;  // gold, amber, purple
  Ref<Text> ordersDeliveredText;
  Ref<ScrollView> orderScrollRect;
  Ref<Object> orderTilesParent;
  ThemeBackgrounds themeBackgrounds;
  Hook OnStarRankIncreased, OnFinishTextUpdate;

  void TurnOffAllThemeBackgrounds();

  int currentStarRank = -1;  // stars lit so far

 private:
  void Awake() override;
  void OnEnable() override { GameControllerNetwork_OnGameEnd(); }
  void GameControllerNetwork_OnGameEnd();
  void ShowChefs();
  void ListOrders();

  Routine FillRankBars();
  void DrawProgress(const RankFill& bar, float score);
  void TurnOnRankFill(const RankFill& bar);
  void LightNextStar();
  void SetStarsText(int rank);

  float gameScoreNum = -1;
  StarThresholds gameStarRankNums{};
};

}  // namespace potluck
