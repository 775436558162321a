/*
 * Builds the two pages of rewards: the breakdown of what the match earned, with its three info
 * dialogs, and the bonus page with its chef, its lines and its video button. Each page is a podium
 * whose root carries a screen component, and the builders fill that component's fields with the
 * nodes they make. The breakdown loads its figures each time its page opens. It also holds the
 * bonus screen, so the caller needs just the breakdown's page to start the sequence.
 */
#include "economy/items/consumable_booster.h"
#include "engine/data/asset.h"
#include "scenes/economy/avatar.h"
#include "scenes/results/results_parts.h"
#include "screens/results/bonus_rewards_screen.h"
#include "screens/results/lobby_rewards_screen.h"
#include "screens/results/match_stars.h"

namespace potluck::scenes {
namespace {

// The bonus page's stage and the chef on it share this height; the breakdown has a lower stage of
// 300.
constexpr float kStageHeight = 400;

// Covers a tile whose reward was not earned.
Node Veil(Node tile) { return tile.Box("Veil", kit::kCream.WithAlpha(0.55f), 32).Floating(); }

Node Padlock(Node tile) { return kit::Icon(tile, "Lock", "lock", 60).Floating().At(kTopLeft, {14, -14}); }

// The empty star stays as the place, and the coloured one lies hidden on it until the screen shows
// it. Whole-number division picks the colour: with three stars to a colour, indices 0 to 2 get the
// first and 3 to 5 the second.
void BuildStarRow(Node card, LobbyRewardsScreen& screen) {
  const Node row = card.Row("Stars", 2).Height(100);
  for (int index = 0; index < LevelData::kStarCount; ++index) {
    const Node place = kit::Icon(row, "Place", "star_empty", 90);
    const Node star = place.Picture("Star", kit::StarPicture(index / kStarsPerColour)).Hidden();
    screen.stars.push_back(kit::PopIn(star, 0.06f * static_cast<float>(index)));
  }
}

// Makes one tile of the breakdown and returns the parts that the screen fills in or locks. With a
// callback, the tile can also be pressed for an explanation.
RewardObj BuildRewardLine(Node row, std::string name, std::string_view icon, Callback<> explain = nullptr) {
  // Counts tiles in reading order, two to a row, before this one is added. In a row with sibling
  // index 2 the tiles get places 4 and 5, so delays of 0.28 and 0.35; the next row goes on with 6.
  const float place = static_cast<float>(row->siblingIndex() * 2 + row->childCount());
  const FigureTile made = BuildFigureTile(row, std::move(name), icon);
  kit::PopIn(made.tile, 0.07f * place);
  // The initialisers run in the order written, and each adds a child to the tile. The veil
  // therefore covers picture, figure and caption, while the padlock, made after it, stays clear on
  // top.
  const RewardObj line{.itemImage = made.icon,
                       .rewardAmountText = made.figure,
                       .rewardConditionText = kit::Caption(made.tile, "Source").OneLine().Height(44),
                       .lockedLabel = Veil(made.tile),
                       .lockedIcon = Padlock(made.tile)};
  // The press belongs to the whole tile; the icon is just the sign for it. Added last, it lies
  // above the veil, so a locked tile still shows that it can be explained.
  if (explain) kit::Icon(made.tile.OnClick(explain), "Info", "info", 56).Floating().At(kTopRight, {-14, -14});
  return line;
}

// The topic names the page and both of its texts: "Gems" gives the page "GemsInfo" and the terms
// "Game/Info_Gems" and "Game/Info_Gems_Text". A new topic needs both terms.
UI_PageBase& BuildInfo(Node parent, const std::string& topic, std::string_view picture) {
  auto dialog = kit::Dialog(parent, topic + "Info", Term("Game/Info_" + topic), kit::Secondary);
  kit::Icon(dialog.body, "Picture", picture, 220);
  kit::Body(dialog.body, "Text", Term("Game/Info_" + topic + "_Text"));
  kit::Button(dialog.body, "OK", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
  return dialog.page;
}

LobbyRewardsScreen& BuildBreakdown(Node parent) {
  const Podium podium = BuildPodium(parent, "Rewards", Term("Game/Rewards"), kit::Special, 300);
  kit::Bob(podium.stage.Picture("Prize", "Items/coin_pack").Size(300).At(kBottom, {0, 30}), 10);
  auto& screen = podium.root.Add<LobbyRewardsScreen>();
  podium.page.OpenPageEvent.Wire(screen, &LobbyRewardsScreen::LoadRewardsOnUI);
  screen.OnShowRewardsScreen.Wire(kit::Sound("reward"));
  screen.defaultTokenBooster = LoadAsset<ConsumableBooster>("Boosters/coins");
  screen.defaultExpBooster = LoadAsset<ConsumableBooster>("Boosters/exp");
  BuildStarRow(podium.card, screen);

  // One callback for both boosted tiles, which share the dialog about boosters.
  const Callback<> aboutBoosters{screen, &LobbyRewardsScreen::BoosterInfoPressed};
  const Node coins = podium.card.Row("Coins", kit::kGap);
  screen.tokenStarScore = BuildRewardLine(coins, "Earned", "coin");
  screen.tokenBoosters = BuildRewardLine(coins, "Boosted", "Items/booster_coins", aboutBoosters);
  const Node experience = podium.card.Row("Experience", kit::kGap);
  screen.experienceStarScore = BuildRewardLine(experience, "Earned", "experience");
  screen.experienceBoosters = BuildRewardLine(experience, "Boosted", "Items/booster_exp", aboutBoosters);
  const Node extras = podium.card.Row("Extras", kit::kGap);
  screen.gemsReward = BuildRewardLine(extras, "Gems", "gem", {screen, &LobbyRewardsScreen::GemsInfoPressed});
  screen.itemsReward = BuildRewardLine(extras, "Item", "Items/gift", {screen, &LobbyRewardsScreen::ItemsInfoPressed});

  kit::Button(podium.buttons, "OK", kit::Primary, Term("Common/Collect"))
      .OnClick(screen, &LobbyRewardsScreen::OkButtonPressed);
  screen.boostersInfo = BuildInfo(parent, "Boosters", "Items/booster_coins");
  screen.gemsInfo = BuildInfo(parent, "Gems", "Items/gems_2");
  screen.itemsInfo = BuildInfo(parent, "Items", "Items/bolt");
  return screen;
}

// Makes a bonus tile with both of its states in place, offered and claimed. Their captions share
// one box of fixed height, so changing from one to the other does not move the layout.
BonusRewardObj BuildBonusLine(Node row, std::string name, std::string_view icon) {
  const FigureTile made = BuildFigureTile(row, std::move(name), icon);
  const Node caption = made.tile.Child("State").Height(44);
  // Here the row is counted after the tile has joined it, so the three lines start at 0.15, 0.3
  // and 0.45, not at 0.
  return {.line = kit::PopIn(made.tile, 0.15f * static_cast<float>(row->childCount())),
          .itemImage = made.icon,
          .rewardAmountText = made.figure,
          .stateLocked = Veil(made.tile),
          .labelLocked = kit::Caption(caption, "Offered", Term("Game/Bonus_Offered")).OneLine(),
          .lockedIcon = Padlock(made.tile),
          .stateUnlocked = kit::Icon(made.tile, "Tick", "Kitchen/tick", 64).Floating().CenterAt(kTopRight, {-20, -20}),
          .labelUnlocked = kit::Caption(caption, "Claimed", Term("Game/Bonus_Claimed")).OneLine()};
}

// The player's own chef, with one treat or another.
Node BuildPoses(Node stage) {
  const Node poses = stage.Child("Poses");
  // The side mirrors the pose: 1 puts the chef at -110 and the treat at 150, -1 the chef at 110
  // and the treat at -150. Each name serves as the pose's name and as the picture under "Items/".
  // All poses start hidden, and the screen gets their holder.
  for (const auto& [treat, side] : {std::pair{"gift", 1.f}, {"coin_pack", -1.f}, {"cat_awake", 1.f}}) {
    const Node pose = poses.Child(treat).Hidden();
    const Node chef = BuildAvatar(pose, "Chef", kStageHeight, AvatarImageController::Type::lobby);
    // The pose is hidden before the chef is made, so the flag is set by the time that showing the
    // pose enables him.
    chef.At(kBottom, {-110 * side, 20}).Get<AvatarImageController>().applyMyCharacterOnEnable = true;
    kit::Bob(pose.Picture("Treat", Format("Items/{}", treat)).Size(230).At(kBottom, {150 * side, 50}), 10);
  }
  return poses;
}

BonusRewardsScreen& BuildBonus(Node parent) {
  const Podium podium = BuildPodium(parent, "Bonus", Term("Game/Bonus_Title"), kit::Gold, kStageHeight);
  auto& screen = podium.root.Add<BonusRewardsScreen>();
  screen.characterHolder = BuildPoses(podium.stage);
  kit::Body(podium.card, "Text", Term("Game/Bonus_Text"));

  const Node lines = podium.card.Row("Lines", kit::kGap);
  screen.bonusTokenReward = BuildBonusLine(lines, "Coins", "coin");
  screen.bonusRepReward = BuildBonusLine(lines, "Experience", "experience");
  screen.bonusItemReward = BuildBonusLine(lines, "Item", "Items/gift");

  const Node left = podium.card.Row("Left", 16);
  kit::Caption(left, "Label", Term("Game/Bonus_Left"));
  screen.videoAdsAmountText = kit::Body(left, "Count");

  screen.closeButton = kit::IconButton(podium.buttons, "Close", "close").Size(kit::kButtonHeight);
  screen.adButton =
      kit::WithIcon(kit::Button(podium.buttons, "Watch", kit::Special, Term("Game/Bonus_Watch")), "video");
  screen.okButton = kit::Button(podium.buttons, "OK", kit::Primary, Term("Common/Collect"));
  // Each handler keeps its own copy of the pointer and switches off the button that was pressed,
  // against a double press. The video button is left out, so this code does not stop it from being
  // pressed again.
  for (Button* leave : {screen.closeButton, screen.okButton})
    leave->onClick.Wire([leave] { leave->interactable = false; });

  // Has nothing to see: it is there so that showing it plays the chest's sound.
  const Node opened = podium.panel.Child("Opened").Hidden();
  kit::SoundOnEnable(opened, "chest");
  podium.page.OpenPageEvent.Wire(kit::Confetti(podium.panel));
  screen.overlayOpened = opened;
  return screen;
}

}  // namespace

UI_PageBase& BuildRewardPages(Node parent) {
  LobbyRewardsScreen& breakdown = BuildBreakdown(parent);
  // The breakdown is given the bonus screen here, once both exist, since neither builder knows of
  // the other.
  breakdown.bonusRewardsScreen = BuildBonus(parent);
  return *breakdown.GetComponent<UI_PageBase>();
}

}  // namespace potluck::scenes
