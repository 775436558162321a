/*
 * Builds the score page: chefs on a stage, and a card with the stars, the running score, the bars,
 * three figures and the list of orders. The builders hand their nodes to one EndGame component on
 * the podium's panel. The scoring panel starts hidden, and enabling it sets off the count, the
 * dishes and the filling stars. The bars, the pace of the stars and the medal share the same two
 * times, so they have to change together. BuildScorePage returns the podium, to which its callers
 * add buttons of their own.
 */
#include "economy/cosmetics/cosmetic_db.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/data_base.h"
#include "foundation/data/theme_data.h"
#include "foundation/numbers/number_count_up.h"
#include "foundation/numbers/number_lerp.h"
#include "foundation/switches/game_object_events.h"
#include "scenes/economy/avatar.h"
#include "scenes/kitchen/looks.h"
#include "scenes/match/match_screen.h"
#include "scenes/results/results_parts.h"
#include "screens/results/end_game.h"
#include "screens/results/score_widgets.h"

namespace potluck::scenes {
namespace {

constexpr float kStageHeight = 400;
constexpr float kCountSeconds = 2.2f;
constexpr float kCountDelay = 0.25f;  // as long as a NumberCountUp pauses
constexpr int kOrderTiles = 60;

// From the middle outwards, so that any number of chefs makes a group.
void BuildChefs(Node stage, EndGame& screen) {
  // Offsets from the middle, by seat. If kSeats grew beyond these six values, the code would still
  // compile, but the extra chefs would get 0 and stand behind the first.
  constexpr float kPlaces[LevelController::kSeats] = {0, -260, 260, -420, 420, 135};
  for (int seat = 0; seat < LevelController::kSeats; ++seat) {
    const float height = seat == 0 ? 400 : seat < 3 ? 350 : 310;
    const Node chef = BuildAvatar(stage, Format("Chef {}", seat), height, AvatarImageController::Type::lobby);
    // Each new chef goes behind those already there, so the tall one in the middle stays in front.
    chef.At(kBottom, {kPlaces[seat], seat < 3 || seat == 5 ? 20.f : -20.f})->SetAsFirstSibling();
    kit::PopIn(chef, 0.1f * static_cast<float>(seat));
    screen.characters.push_back({.characterObj = chef, .imageController = chef, .cosmeticSet = {}});
  }
  screen.cosmeticDB = DataBase::instance->cosmeticsDB;
}

// The restaurant of the level's cuisine, faintly, behind the chefs.
void BuildThemeBackgrounds(const Podium& podium, EndGame& screen) {
  // Wired before the pictures below add their own handlers, so that an opening page first clears
  // all of them and then shows the one that fits. The other way round, the chosen one would be
  // switched off again.
  podium.page.OpenPageEvent.Wire(screen, &EndGame::TurnOffAllThemeBackgrounds);
  const auto restaurant = [&](const std::string& cuisine) {
    const Node picture = podium.stage.Picture(cuisine, "Buildings/" + cuisine).Size(620).At(kBottom, {0, -90});
    // The chefs are already on the stage, so the picture has to be moved to the front of the
    // children to lie behind them.
    picture.Alpha(0.22f)->SetAsFirstSibling();
    // Asks for the level when the page opens, not when it is built. A level with the backdrop
    // "Backdrops/soup" shows "Buildings/soup"; without a level, or with a backdrop that matches
    // none, no picture is shown.
    podium.page.OpenPageEvent.Wire([picture, cuisine] {
      const LevelData* level = LevelController::instance->currentLevel;
      if (level && level->themeData->backdrop == Sprite("Backdrops/" + cuisine)) picture->SetActive(true);
    });
    return picture;
  };
  screen.themeBackgrounds = {restaurant("sushi"), restaurant("soup"), restaurant("burgers"), restaurant("pizza")};
}

// Three places: the amber stars land on the gold ones, and the purple ones on those.
void BuildStars(Node card, EndGame& screen) {
  const Node places = card.Child("Stars").Height(250);
  const auto place = [&](Node star, int index) {
    // The remainder gives the place from left to right as -1, 0 or 1. Index 5 gives 2 - 1 = 1: the
    // right place, at x 235, smaller, lower and tilted by -14. Index 3 gives -1, the same place as
    // index 0, which is how a later colour lands on an earlier one.
    const auto side = static_cast<float>(index % kStarsPerColour - 1);
    return star.Size(side == 0 ? 250 : 200).CenterAt(kCenter, {235 * side, side == 0 ? 4.f : -26.f}).Rotate(-14 * side);
  };
  for (int index = 0; index < kStarsPerColour; ++index) place(kit::Icon(places, "Place", "star_empty"), index);

  constexpr const char* kChimes[] = {"star", "star_2", "star_3"};
  for (int index = 0; index < LevelData::kStarCount; ++index) {
    const Node star = place(places.Child(Format("Star {}", index + 1)), index).Hidden();
    // Made before the icon, so that the burst opens out behind it.
    star.Picture("Burst", "Kitchen/fx_burst");
    star.Picture("Icon", kit::StarPicture(index / kStarsPerColour));
    // The icon drops from double size to 0.88 at 0.14 and settles at 1 by 0.26. The burst starts
    // at 0.1, just before the icon lands, and has faded by 0.5. The names in the clip have to
    // match the two children above.
    Animate(star, AnimationClip()
                      .On("Icon")
                      .Scale({{0, 2}, {0.14f, 0.88f}, {0.26f, 1}})
                      .Alpha({{0, 0}, {0.08f, 1}})
                      .On("Burst")
                      .Scale({{0.1f, 0.6f}, {0.5f, 1.9f}})
                      .Alpha({{0.1f, 0}, {0.16f, 1}, {0.5f, 0}}));
    // The chime follows the place, not the colour, so each colour begins again with the first
    // sound.
    kit::SoundOnEnable(star, kChimes[index % kStarsPerColour]);
    screen.allRankStars.push_back(star);
  }
  screen.OnStarRankIncreased.Wire(Motion(places, Squash(0.06f)));
}

// Lays out a bar and its points for each colour, and the clock that drives them.
void BuildRankBars(Node parent, EndGame& screen) {
  const Node place = parent.Child("Progress").Height(108);
  screen.currentStarRankText = kit::PopIn(kit::Caption(place, "Rank").OneLine().Size(420, 48).At(kBottomLeft));
  screen.currentStarRankText->alignment = kLeft;
  // The tiers are children of one plain place, not of a row, so they lie on top of each other,
  // later colours above earlier ones.
  for (int colour = 0; colour < Count(screen.rankFillBars); ++colour) {
    const Node tier = place.Child(Format("Tier {}", colour));
    const kit::BarParts bar = kit::Bar(tier, "Bar", kit::kStarColors[colour], 56);
    bar.frame.At(kTop);
    RankFill& fill = screen.rankFillBars[colour];
    fill.rankFillObj = tier;
    fill.image = bar.fill;
    fill.text = kit::Caption(tier, "Points").OneLine().Align(kRight).Size(400, 48).At(kBottomRight);
  }

  // Its delay equals the pause of the big score, so that both set off together. The straight curve
  // matters too: the pace of the stars is worked out for bars that move evenly.
  auto& count = place.Add<NumberLerp>();
  count.CustomUse = true;
  count.lerpType = NumberLerp::LerpType::Graph;
  count.graph = Curve::Linear();
  count.duration = kCountSeconds;
  count.delay = kCountDelay;
  screen.numLerp = count;
}

// Each lands on the one before, which then goes.
void BuildServedDish(Node root) {
  root.Inset(0);  // all in one place, on the pile
  // Taken from the dish's place in the pile as it is built: the first lands at 0.3, the fourth at
  // 0.3 + 3 * 0.15 = 0.75.
  const float lands = 0.3f + 0.15f * static_cast<float>(root->siblingIndex());
  const Node dish = kit::PopIn(root.Picture("Dish"), lands);
  // Looks at the next dish on every frame and hides this one when the next has grown past half its
  // size, so the pile is not bare in between. The last has no next and stays. GetChild(0) is the
  // neighbour's picture, so that has to remain the first child. Only the picture is hidden; the
  // root keeps its place in the order.
  root.Add<EachFrame>().refresh = [root, dish] {
    const Object* next = root->parent()->GetChild(root->siblingIndex() + 1);
    if (next && next->GetChild(0)->transform.pose.scale.x > 0.5f) dish->SetActive(false);
  };
}

// Each star has three layers: the empty one, a fill that starts at 0 and grows rightward, and a
// full one that stays hidden until it is needed.
ScoreStarFill& BuildFillingStars(Node place) {
  auto& filling = place.Add<ScoreStarFill>();
  filling.fillSpeed = 0.025f;
  for (int index = 0; index < ScoreStarFill::kStars; ++index) {
    const Node star = kit::Icon(place, "Star", "star_empty", 72);
    star.CenterAt(kCenter, {72 * static_cast<float>(index - 1), index == 1 ? 10.f : -4.f});
    filling.StarFill[index] = star.Picture("Fill", "Icons/star").Filled(Image::Fill::Rightward, 0);
    filling.StarBurst[index] = kit::PopIn(star.Picture("Full", "Icons/star")).Hidden();
  }
  return filling;
}

// The big score, the bars and three tiles of figures.
Node BuildScoringPanel(Node card, EndGame& screen) {
  // Hidden while it is built, because enabling it is what starts the scoring below.
  const Node panel = card.Column("Scoring", 16).Hidden();
  auto& ranks = panel.Add<ScoreMultipleRanks>();
  const Node points = panel.Label("Points", "", kit::kHugeText, kit::kInk).OneLine().Height(150);
  // Keeps the number from starting by itself when the panel appears; the scoring is started by the
  // handler below.
  points.Add<NumberCountUp>().ActivateOnEnabled = false;
  ranks.scoreText = points;
  BuildRankBars(panel, screen);

  const Node tiles = panel.Row("Figures", kit::kGap);
  const auto tile = [&](const char* name, std::string_view icon, const char* caption) {
    const FigureTile made = BuildFigureTile(tiles, name, icon);
    kit::Caption(made.tile, "Caption", Term(caption)).OneLine().Height(44);
    return made;
  };
  const FigureTile served = tile("Served", "Kitchen/emoji_order_done", "Game/Orders_Served");
  ranks.deliveredCountText = served.figure;
  ranks.recipeDoneListParent = served.icon.Child("Dishes").Size(140);
  ranks.recipeScorePanelPrefab = DefineTemplate("Results/ServedDish", BuildServedDish);
  const FigureTile satisfaction = tile("Satisfaction", "", "Game/Satisfaction");
  // Only the image is switched off. The node stays, as it carries the filling stars.
  satisfaction.icon.Get<Image>().SetEnabled(false);
  ranks.satisfactionText = satisfaction.figure;
  ScoreStarFill& filling = BuildFillingStars(satisfaction.icon);
  ranks.nextStarCountText = tile("NextStar", "upgrade", "Game/To_Next_Star").figure;

  // Runs whenever the panel is enabled. The two components are captured by reference, which
  // outlives this function because they belong to the panel; the tile is a local and is therefore
  // copied.
  panel.Add<GameObjectEvents>().onEnable.Wire(ranks, [&ranks, &filling, served] {
    const auto score = static_cast<float>(LevelController::instance->currentScore);
    // The time that the bars need for 100 points: a score of 1100 gives 100 * 2.2 / 1100 = 0.2.
    // The lower limit of 1 avoids dividing by zero after a match without points. Set before
    // DoScore is started.
    ranks.delayStars = 100 * kCountSeconds / std::max(score, 1.f);  // in step with the bars
    ranks.StartRoutine(ranks.DoScore());
    ranks.ListOutDoneRecipe();
    // Asked after the dishes have been listed: the plain icon shows just when the pile is empty.
    served.icon.Get<Image>().SetEnabled(ranks.recipeDoneListParent->childCount() == 0);
    filling.StartCounting(score);
  });
  return panel;
}

void BuildOrderList(Node card, EndGame& screen) {
  constexpr float kTile = kit::kTouchSize;  // the list of orders is dragged
  const Node row = card.Row("Orders", 16).Height(kTile);
  const Node ticket = row.Box("Total", kit::kYellow, Image::kRound).Outline(5, kit::kInk).Size(96);
  screen.ordersDeliveredText = kit::Body(ticket, "Count").OneLine().Inset(10);

  const Node list = row.ScrollRow("List", 10);
  screen.orderTilesParent = list;
  // The list is the content that moves; its parent is the view that scrolls it.
  screen.orderScrollRect = list.Parent();
  // A fixed stock of tiles, built in advance with their texts and pictures still to be filled.
  for (int index = 0; index < kOrderTiles; ++index) {
    const Node place = list.Box("Order", kit::kSand, 24).Size(kTile);
    auto& tile = place.Add<OrderTile>();
    tile.tileText = kit::Caption(place, "Number").Tint(kit::kStone);
    // The same steps as for the served dishes, so the two formulas should be changed together.
    tile.tileImage = kit::PopIn(place.Picture("Dish").Inset(4), 0.3f + 0.15f * static_cast<float>(index));
  }
}

Node BuildMedal(Node card) {
  const Node medal = card.Child("NewBest").Floating().Size(200, 170).At(kTopRight, {-40, -372}).Rotate(-10).Hidden();
  kit::Icon(medal, "Icon", "crown", 120).At(kTop);
  kit::Outlined(medal, "Label", Term("Game/New_Best"), kit::kSmallText, kit::kYellow).OneLine().Height(56).At(kBottom);
  // 0.25 + 2.2 = 2.45, the moment at which the count ends, so that the medal does not give the
  // result away.
  return kit::PopIn(medal, kCountDelay + kCountSeconds);
}

}  // namespace

Podium BuildScorePage(const MatchScreen& screen) {
  // The rays stay while the results pages follow one another.
  const Node backdrop = screen.results.Child("Backdrop").Hidden();
  kit::Rays(backdrop);
  UIController& rays = AddPanel(backdrop, PanelMotion::Fade);

  const Podium podium = BuildPodium(screen.results, "Score", Term("Game/Keep_Cooking"), kit::Danger, kStageHeight);
  podium.page.OpenPageEvent.Wire(rays, &UIController::Show);
  auto& endGame = podium.panel.Add<EndGame>();
  // The order counts: the backgrounds slip in behind chefs that already stand there, and the parts
  // of the card follow each other from top to bottom as they are built.
  BuildChefs(podium.stage, endGame);
  BuildThemeBackgrounds(podium, endGame);
  BuildStars(podium.card, endGame);
  screen.ui.scoringPanel = BuildScoringPanel(podium.card, endGame);
  BuildOrderList(podium.card, endGame);
  endGame.highScoreMedal = BuildMedal(podium.card);

  // The page opens with the ribbon's title as built; EndGame holds the label so that it can
  // replace the words, and each update brings the bump and the confetti.
  endGame.finishText = kit::LabelOf(podium.ribbon);
  endGame.OnFinishTextUpdate.Wire(Motion(podium.ribbon, Bump()));
  endGame.OnFinishTextUpdate.Wire(kit::Confetti(podium.panel));
  screen.ui.endGamePage = podium.page;
  return podium;
}

}  // namespace potluck::scenes
