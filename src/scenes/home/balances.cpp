/*
 * Builds the strip with the level, the coins and the gems, and the popup for a new level. One
 * component on the row gets both amounts and the two currencies from the data base. The flying
 * icons aim at the star and the counter icons made here, so those nodes are kept until the whole
 * scene is built.
 */
#include "screens/home/balances.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "foundation/data/data_base.h"
#include "scenes/foundation/foundation_objects.h"
#include "scenes/home/home_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

// A star with the level on it, over the left end of the bar. Gives the star.
Node BuildLevel(Node row) {
  Node level = row.Child("Level").Size(290, 88);
  auto& bar = level.Add<ExperienceUITopSection>();
  // The bar takes the right 220 of 290 units, which leaves 70 free. The star reaches from -14 to
  // 118, so it covers the first 48 units of the bar.
  const kit::BarParts parts = kit::Bar(level, "Experience", kit::kPurple, 60);
  parts.frame.Width(220).At(kRight);
  bar.fill = parts.fill;
  Node star = kit::Icon(level, "Star", "experience", 132).At(kLeft, {-14, 4});
  bar.currentLevel = kit::Outlined(star, "Number", "", kit::kBodyText).OneLine().Move(0, -6);
  bar.PlayerLevelUpEvent.Wire(kit::Sound("level_up"));
  return star;
}

void BuildRankUp(Node parent) {
  auto dialog = kit::Dialog(parent, "RankUp", Term("Home/Level_Up"), kit::Special);
  Node stage = dialog.body.Child("Stage").Height(440);
  Node burst = kit::Icon(stage, "Burst", "Kitchen/fx_burst", 520).Tint(kit::kYellow.WithAlpha(0.6f));
  // A full turn in 16 seconds ends where it began, so the loop shows no jump.
  Animate(burst, AnimationClip().Rotation(Curve::Straight({{0, 0}, {16, -360}})).Looping());
  Node star = kit::PopIn(kit::Icon(stage, "Star", "experience", 380), 0.15f);
  dialog.root.Add<RankUpUI>().playerLevel = kit::Outlined(star, "Level", "", kit::kHugeText).Move(0, -16);
  kit::Body(dialog.body, "Praise", Term("Home/Level_Up_Text"));
  kit::Button(dialog.body, "OK", kit::Primary, Term("Common/Continue")).OnClick(dialog.page, &UI_PageBase::ClosePage);
}

}  // namespace

void BuildBalances(MainScene& scene) {
  Node row = scene.topBar.SafeChild().Row("Balances", 20).Height(kit::kTopBarHeight).At(kTop);
  row.Padding({32, 0}).Align(kLeft);
  const Node star = BuildLevel(row);

  const kit::CounterParts coins = kit::Counter(row, "Coins", "coin");
  const kit::CounterParts gems = kit::Counter(row, "Gems", "gem");
  coins.frame.Width(300);
  gems.frame.Width(250);
  auto& counters = row.Add<DM>();
  counters.homeCoinsUI = coins.amount;
  counters.homeGemsUI = gems.amount;
  counters.coins = DataBase::instance->coins;
  counters.gems = DataBase::instance->gems;

  BuildRankUp(scene.popups);
  // Waits for the rest of the scene, so that the icons come last in the top layer. The nodes are
  // captured by value, since these locals are gone by the time it runs.
  scene.WhenBuilt([&scene, coins, gems, star] { BuildFlyingIcons(scene.topBar, coins.icon, gems.icon, star); });
}

}  // namespace potluck::scenes
