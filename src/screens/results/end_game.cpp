#include "screens/results/end_game.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/data/recipe_data.h"
#include "foundation/numbers/number_lerp.h"
#include "match/board/level_controller.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/results/leaderboard.h"

namespace potluck {
namespace {

const char* FinishWord(int stars) {
  constexpr const char* kWords[] = {"Game/Great", "Game/Awesome", "Game/Epic", "Game/World-Class"};
  return kWords[stars / kStarsPerColour];
}

// A bar takes over once the first star of its colour is lit.
int TierOf(int stars) { return std::max(stars - 1, 0) / kStarsPerColour; }

}  // namespace

void EndGame::Awake() { Leaderboard::OnHighScoreObtained.Add(highScoreMedal, &Object::SetActive, true); }

void EndGame::TurnOffAllThemeBackgrounds() {
  const auto& [sushi, soup, burgers, pizza] = themeBackgrounds;
  SetAllActive({sushi, soup, burgers, pizza}, false);
}

void EndGame::GameControllerNetwork_OnGameEnd() {
  if (highScoreMedal) highScoreMedal->SetActive(false);
  SetAllActive(allRankStars, false);
  for (const RankFill& bar : rankFillBars) bar.image->fillAmount = bar.image->fillStart = 0;

  gameScoreNum = static_cast<float>(LevelController::instance->currentScore);
  gameStarRankNums = ThresholdsOf(LevelController::instance->currentLevel);
  ShowChefs();
  StartRoutine(FillRankBars());
  ListOrders();
}

// A player who has left leaves a gap in the seats: it is the seated chefs who are shown.
void EndGame::ShowChefs() {
  cosmeticDB->ApplyAvatarsCosmetic(characters);
  for (int seat = 0; seat < Count(characters); ++seat) {
    const bool cooked = PhotonNetworkManager::isTutor() ? seat == 0 : PhotonNetworkManager::PlayerAt(seat) != nullptr;
    characters[seat].characterObj->SetActive(cooked);
  }
}

void EndGame::ListOrders() {
  const std::vector<RecipeData*>& done = LevelController::instance->doneRecipeList;
  ordersDeliveredText->text = std::to_string(Count(done));

  const std::vector<OrderTile*> orderTiles = orderTilesParent->GetComponentsInChildren<OrderTile>();
  for (int i = 0; i < Count(orderTiles); ++i) {
    const RecipeData* recipe = ElementOrDefault(done, i);
    orderTiles[i]->tileText->text = std::to_string(i + 1);
    orderTiles[i]->tileImage->object().SetActive(recipe != nullptr);
    if (recipe) orderTiles[i]->tileImage->sprite = recipe->GetIcon();
  }
  orderScrollRect->SetHorizontalNormalizedPosition(0);
  orderScrollRect->SetVerticalNormalizedPosition(1);
}

// Follows the count-up, and lights at most one star a frame.
Routine EndGame::FillRankBars() {
  currentStarRank = 0;
  currentStarRankText->SetTerm("Game/No_Rank_Obtained");
  numLerp->initialValue = numLerp->lerpingValue = 0;
  numLerp->finalValue = gameScoreNum;

  while (numLerp->lerpingValue <= gameScoreNum) {
    const float score = numLerp->lerpingValue;
    const RankFill& bar = rankFillBars[TierOf(currentStarRank)];
    numLerp->TMPtext = bar.text;
    if (currentStarRank >= LevelData::kStarCount) {
      bar.text->text = std::to_string(FloorToInt(score));
      break;
    }
    DrawProgress(bar, score);
    if (score >= static_cast<float>(gameStarRankNums[currentStarRank])) LightNextStar();
    co_await NextFrame();
  }
}

// The fill is the share of the way from the last star to the next; the bar is drawn from zero, with the points
// before the last star shown filled, so that it reads as the points beside it do.
void EndGame::DrawProgress(const RankFill& bar, float score) {
  const auto lower = static_cast<float>(ElementOrDefault(gameStarRankNums, currentStarRank - 1));
  const int upper = gameStarRankNums[currentStarRank];
  bar.text->text = Format("{} / {}", FloorToInt(score), upper);
  bar.image->fillAmount = InverseLerp(lower, static_cast<float>(upper), score);
  bar.image->fillStart = upper > 0 ? Clamp01(lower / static_cast<float>(upper)) : 0;
  TurnOnRankFill(bar);
}

void EndGame::TurnOnRankFill(const RankFill& bar) {
  for (const RankFill& each : rankFillBars) each.rankFillObj->SetActive(&each == &bar);
}

void EndGame::LightNextStar() {
  if (Object* star = ElementOrDefault(allRankStars, currentStarRank)) star->SetActive(true);
  SetStarsText(++currentStarRank);
  currentStarRankText->object().SetActive(false);  // so that it makes its entrance again
  currentStarRankText->object().SetActive(true);

  const char* word = FinishWord(currentStarRank);
  const bool isNewWord = finishText->term() != word;
  if (isNewWord) finishText->SetTerm(word);

  OnStarRankIncreased();
  LevelEvents::instance->onIncreasingStar();
  if (isNewWord) OnFinishTextUpdate();
}

void EndGame::SetStarsText(int rank) {
  currentStarRankText->SetTerm("Game/Stars_Num");
  currentStarRankText->SetParameter("num", std::to_string(rank));
}

}  // namespace potluck
