/*
 * Puts the pages after a match together and wires the way from one to the next. In a normal match
 * the score leads on to the rewards and can open the leaderboard; in the tutorial the same score
 * page carries a welcome gift and leads out of the match. BuildPodium and BuildFigureTile supply
 * the frame and the tile that the results builders share.
 */
#include "scenes/results/results_pages.h"

#include "economy/currencies/soft_currency.h"
#include "foundation/data/data_base.h"
#include "match/controllers/game_controller_tutorial.h"
#include "scenes/match/match_screen.h"
#include "scenes/results/results_parts.h"
#include "screens/results/end_game_reward.h"
#include "screens/results/leaderboard.h"
#include "screens/results/reward_screen.h"

namespace potluck::scenes {
namespace {

constexpr float kCardWidth = 940;
constexpr float kWelcomeCoins = 25;

EndGameReward& BuildWelcomeGift(Node card) {
  const Node row = card.Box("Gift", kit::kSand, 32).Height(kit::kTouchSize).AsRow(16).Padding({32, 0});
  auto& gift = row.Add<EndGameReward>();
  gift.amount = kWelcomeCoins;
  gift.coins = DataBase::instance->coins;
  kit::Body(row, "Label", Term("Game/Welcome_Gift")).OneLine().Align(kLeft).Grow();
  kit::Icon(row, "Icon", "coin", 80);
  // Formatted once from the amount, which therefore has to be set above.
  gift.amountText = kit::Heading(row, "Amount", Format("+{}", gift.amount));
  gift.OnGiveReward.Wire(gift, &EndGameReward::RecieveCoins);
  gift.OnGiveReward.Wire(gift, &EndGameReward::ChangeQuantityColour);
  gift.OnGiveReward.Wire(kit::Sound("coin"));
  return gift;
}

}  // namespace

// The stage comes before the card in the column, so the card is drawn over it. The ribbon floats
// across the card's top edge, and the card's top padding of 104 keeps its content clear of it.
Podium BuildPodium(Node parent, std::string name, Wording title, kit::Tone tone, float stageHeight) {
  auto parts = kit::Page(parent, std::move(name));
  const Node column = parts.body.Column("Podium").Width(kCardWidth).HugHeight();
  const Node stage = column.Child("Stage").Height(stageHeight);
  const Node card = kit::Card(column, "Card").Gap(20).Padding(48, 104, 48, 44);
  const Node ribbon = kit::Ribbon(card, "Title", std::move(title), tone).Floating().CenterAt(kTop, {0, 10});
  column.Space(44);
  const Node buttons = column.Row("Buttons", kit::kGap).Height(kit::kButtonHeight).Padding({120, 0});
  // Filled by position. Six of the seven fields are Nodes, so two that were swapped would still
  // compile; keep the order of the struct.
  return {parts.page, parts.root, parts.panel, stage, card, ribbon, buttons};
}

FigureTile BuildFigureTile(Node row, std::string name, std::string_view icon) {
  const Node tile = kit::Tile(row, std::move(name)).Width(1).Grow().Gap(0).Padding({12, 16});
  return {tile, kit::Icon(tile, "Icon", icon, 100), kit::Heading(tile, "Figure").OneLine().Height(70)};
}

void BuildResults(const MatchScreen& screen) {
  screen.board.rewards = screen.managers.Child("Rewards").Add<RewardScreen>();
  const Podium score = BuildScorePage(screen);
  UI_PageBase& rewards = BuildRewardPages(screen.results);
  Leaderboard& leaderboard = BuildLeaderboard(screen.results);

  // After the panel has been shown, since that hides the medal.
  score.page.OpenPageEvent.Wire(leaderboard, &Leaderboard::UpdateLeaderboard);
  // The Leaderboard component sits on the root of its dialog, beside the page, which is why the
  // page can be fetched from it.
  kit::IconButton(score.buttons, "Ranking", "trophy")
      .Size(kit::kButtonHeight)
      .OnClick(leaderboard.GetComponent<UI_PageBase>(), &UI_PageBase::OpenPage);
  kit::Button(score.buttons, "Continue", kit::Primary, Term("Common/Continue"))
      .OnClick(score.page, &UI_PageBase::ClosePage)
      .OnClick(rewards, &UI_PageBase::OpenPage);
}

void BuildTutorialResults(const MatchScreen& screen, GameControllerTutorial& controller) {
  const Podium score = BuildScorePage(screen);
  EndGameReward& gift = BuildWelcomeGift(score.card);
  const Node leave = kit::Button(score.buttons, "Continue", kit::Primary, Term("Common/Continue"));
  // The button switches itself off first, so that a second press cannot give the gift or leave the
  // match again. The gift and the loading screen are wired ahead of AbortGame, which ends the
  // chain.
  leave.OnClick([leave] { leave.Get<Button>().interactable = false; })
      .OnClick(gift, &EndGameReward::GiveReward)
      .OnClick(controller, &GameControllerTutorial::SetLoadingScreen)
      .OnClick(controller, &GameControllerTutorial::AbortGame);
}

}  // namespace potluck::scenes
