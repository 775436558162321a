/*
 * Builds the page of one cuisine and hands its nodes to the components that run it. A single
 * LevelSlotHolder on the page collects the tabs, the menu name, the exit button, the unlock panel
 * and the level slots, and the other builders fill that holder or a slot inside it. Alternative
 * looks are built side by side with some hidden, so that showing a state is a matter of switching
 * nodes on and off. Many lists are filled by push_back, which makes the order of building the
 * index by which entries are found later.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/theme_data.h"
#include "scenes/levels/level_parts.h"
#include "screens/levels/level_missions.h"
#include "screens/levels/level_slots.h"
#include "screens/levels/theme_unlock.h"

namespace potluck::scenes {
namespace {

constexpr int kTabs = 3;
constexpr float kLevelPicture = 200;

struct RankLook {
  const char* name;
  const char* star;
  Color color;
};
// The order carries meaning: BuildStarRow picks an entry by star number, three stars to each, and
// BuildMission adds its bars in the same sequence. With three entries the table covers nine stars;
// a larger kStarCount would need another entry.
constexpr RankLook kRanks[] = {
    {"Gold", "star", kit::kYellow},
    {"Amber", "star_amber", kit::kAmber},
    {"Purple", "star_purple", kit::kPurple},
};

Node Tile(Node parent, std::string name, Color color) {
  return parent.Box(std::move(name), color, 32).Outline(kit::kOutline, kit::kInk);
}

// Each pass adds one entry to themeLevelNameObject and one to _difficultyButtons, so the same
// index in both means the same tab. Names and terms count from 1: index 0 makes "Tab1" with the
// term "Levels/Menu_1".
void BuildTabs(Node page, LevelSlotHolder& holder) {
  Node row = page.Row("Tabs", 16).Height(kit::kTouchSize);
  for (int i = 0; i < kTabs; ++i) {
    Node tab = row.Child(Format("Tab{}", i + 1)).Width(1).Grow();
    auto& button = tab.Add<DifficultyButton>();
    button._button = &tab.Add<Button>();
    // The negative inset makes this tile reach 10 beyond the tab on every side, leaving a yellow
    // rim around the "On" or "Off" tile.
    holder.themeLevelNameObject.push_back(Tile(tab, "Chosen", kit::kYellow).Inset(-10).Hidden());
    Node on = Tile(tab, "On", kit::kCream);
    kit::Body(on, "Label", Term(Format("Levels/Menu_{}", i + 1))).OneLine().Inset({18, 8});
    Node off = Tile(tab, "Off", kit::kStone).Hidden();
    Node shut = off.Row("Row", 8).Padding({18, 8});
    kit::Icon(shut, "Lock", "lock", 56);
    // The label is repeated because "On" and "Off" are separate tiles, of which one is shown at a
    // time; a change to the term has to be made in both.
    kit::Body(shut, "Label", Term(Format("Levels/Menu_{}", i + 1))).OneLine().Grow();
    button._on = on;
    button._off = off;
    button._notification = kit::Badge(tab).Hidden();
    holder._difficultyButtons.push_back(&button);
  }
}

// A bar for missions of one star colour: the stars so far, and the collect look once they are in.
RankFill BuildRankFill(Node parent, const RankLook& look) {
  Node fill = parent.Column(look.name, 6).Hidden();
  Node top = fill.Row("Goal", 8).Height(60);
  kit::Icon(top, "Star", look.star, 56);
  Node count = kit::Caption(top, "Count", "0 / 0").OneLine().Grow();
  auto bar = kit::Bar(fill, "Bar", look.color, 40);
  // The collect pill starts hidden and the mission caption below starts visible, so a bar first
  // appears in its unfinished look.
  Node collect = kit::Pill(fill, "Collect", kit::kGreen).Height(64).Hidden();
  kit::Outlined(collect, "Label", Term("Levels/Collect"), kit::kSmallText).OneLine().Grow();
  kit::Pulse(collect);
  Node incomplete = kit::Caption(fill, "Mission", Term("Levels/Mission")).OneLine().Height(50);
  return {.rankFillObj = fill, .image = bar.fill, .text = count, .collect = collect, .incomplete = incomplete};
}

void BuildMission(Node card, LevelSlot& slot) {
  Node column = card.Child("Mission").Width(230);
  // The mission has its own button inside the slot, apart from the slot's _button, so a tap on it
  // can be told from a tap on the level.
  slot._missionButton = &column.Add<Button>();
  Node holder = column.Column("Bars").Align(kCenter);
  auto& mission = holder.Add<LevelSlotMission>();
  // The bars land in missionFills as gold, amber, purple. All start hidden, like the cooldown, so
  // the column is blank until one of them is switched on.
  for (const RankLook& look : kRanks) mission.missionFills.push_back(BuildRankFill(holder, look));
  Node cooldown = column.Column("Cooldown", 4).Align(kCenter).Hidden();
  kit::Icon(cooldown, "Clock", "clock", 64);
  mission.missionCooldownText = kit::Caption(cooldown, "Time", "").Height(100);
  mission.missionCooldownObj = cooldown;
  slot._levelSlotMission = &mission;
}

void BuildOpenLevel(Node slotNode, LevelSlot& slot) {
  Node card = kit::Card(slotNode, "Open").AsRow(kit::kGap).Padding({24, 16});
  auto& view = card.Add<LevelSlotUnlocked>();
  view.unlocked = card;
  Node picture = card.Child("Picture").Size(kLevelPicture);
  view.levelImage = picture.Picture("Image");
  Node number = picture.Box("Number", kit::kInk, Image::kRound).Floating().Size(70).At(kBottomLeft, {-6, -6});
  view.levelNumber = number.Label("Label", "", kit::kSmallText).OneLine();

  Node middle = card.Column("About", 6).Grow().Align(kLeft);
  view.levelNameText = kit::Heading(middle, "Name").OneLine().Align(kLeft);
  view.themeNameText = kit::Caption(middle, "Menu").OneLine().Align(kLeft);
  // Only the lit stars are handed over. The dim ones behind them stay as they are and mark the
  // stars still to be won.
  view.levelStarsParent = BuildStarRow(middle, "Stars", 40).lit;
  view.levelDifficultyText = kit::Caption(middle, "Players").OneLine().Align(kLeft);
  BuildMission(card, slot);

  Node ribbon = kit::Pill(card, "New", kit::kRed).Floating().Size(160, 64).CenterAt(kTopLeft, {90, 0}).Hidden();
  kit::Outlined(ribbon, "Label", Term("Levels/New"), kit::kSmallText).OneLine().Grow();
  view.newLevelRibbonText = ribbon;
  view.notificationAlert = kit::Badge(card).Hidden();
  slot._levelSlotUnlocked = &view;
}

// The row comes back hidden, and callers fetch its label by the child name "Text". That lookup is
// dereferenced unchecked, so renaming the child here breaks BuildShutLevel.
Node Requirement(Node parent, std::string name, const char* term, const char* icon) {
  Node row = parent.Row(std::move(name), 10).Hidden();
  kit::Icon(row, "Icon", icon, 52);
  kit::Body(row, "Text", Term(term)).Grow().Align(kLeft);
  return row;
}

// This card shares the slot node with the open one and starts hidden, so a fresh slot shows its
// open look until told otherwise.
void BuildShutLevel(Node slotNode, LevelSlot& slot) {
  Node card = kit::Card(slotNode, "Shut", kit::kStone).AsRow(kit::kGap).Padding({24, 16}).Hidden();
  auto& view = card.Add<LevelSlotLocked>();
  view.locked = card;
  Node picture = card.Child("Picture").Size(kLevelPicture);
  view.levelImage = picture.Picture("Image").Alpha(0.45f);
  view.lockedSymbol = kit::Icon(picture, "Lock", "lock", 110).CenterAt(kCenter);

  Node needs = card.Column("Needs", 10).Grow().Align(kLeft);
  Node now = kit::Pill(needs, "UnlockNow", kit::kGreen).Hidden();
  kit::Icon(now, "Icon", "lock", 56);
  kit::Outlined(now, "Label", Term("Levels/Open_Now"), kit::kBodyText).OneLine().Grow();
  view.unlockNow = kit::Pulse(now);

  Node level = Requirement(needs, "NeedsLevel", "Levels/Needs_Level", "hat");
  view.requirementLevel = level;
  view.requirementLevelText = Node(*level->Find("Text"));
  Node stars = needs.Column("NeedsStars", 8).Hidden();
  Node starLine = Requirement(stars, "Line", "Levels/Needs_Stars", "star");
  // Requirement returns a hidden row, but here the enclosing "NeedsStars" column is the node to be
  // toggled. Without this line, showing the column would bring up the progress bar without its
  // text.
  starLine->SetActive(true);
  view.requirementStar = stars;
  view.requirementStarText = Node(*starLine->Find("Text"));
  view.requirementStarProgressFill = kit::Bar(stars, "Progress", kit::kYellow, 36).fill;
  Node tool = Requirement(needs, "NeedsTool", "Levels/Needs_Tool", "upgrade");
  view.requirementTool = tool;
  view.requirementToolText = Node(*tool->Find("Text"));
  slot._levelSlotLocked = &view;
}

// Both looks hang under one slot node, whose button therefore serves the open and the shut card
// alike. Three slots of at least 230 take 690 before gaps, against the area's minimum of 740.
void BuildLevelSlot(Node levels, LevelSlotHolder& holder, int index) {
  Node slotNode = levels.Child(Format("Level{}", index + 1)).Grow().MinSize(0, 230);
  auto& slot = slotNode.Add<LevelSlot>();
  slot._button = &slotNode.Add<Button>();
  BuildOpenLevel(slotNode, slot);
  BuildShutLevel(slotNode, slot);
  holder.levelSlots.push_back(&slot);
}

// The row and its tick are hidden separately: a requirement can be listed without being met.
Node RequirementRow(Node parent, std::string name) {
  Node row = parent.Row(std::move(name), 14).Height(64).Hidden();
  Node mark = row.Box("Mark", kit::kStone, Image::kRound).Outline(5, kit::kInk).Size(52);
  auto& slot = row.Add<RequirmentSlot>();
  slot.tickIcon = kit::Icon(mark, "Tick", "check", 64).CenterAt(kCenter).Hidden();
  slot.requirmentText = kit::Body(row, "Text").OneLine().Grow().Align(kLeft);
  return row;
}

void BuildUnlockPanel(Node area, LevelSlotHolder& holder) {
  Node card = kit::Card(area, "Unlock").Gap(12).Align(kTop).Hidden();
  auto& panel = card.Add<PurchaseThemeScript>();
  Node top = card.Row("Top", kit::kGap).Height(180);
  panel.themeImage = top.Picture("Picture").Size(180);
  Node words = top.Column("Words", 8).Grow().Align(kLeft);
  kit::Heading(words, "Title", Term("Levels/Locked_Menu")).OneLine().Align(kLeft);
  kit::Caption(words, "Hint", Term("Levels/Open_Menu_Hint")).Align(kLeft);
  // The order fixes the indices in _requirmentSlots: 0 for level, 1 for tool, 2 for stars.
  for (const char* name : {"Level", "Tool", "Stars"})
    panel._requirmentSlots.push_back(RequirementRow(card, name).Get<RequirmentSlot>());
  // Two buttons with the same words stand for the two states, and the quiet one is shown first.
  // The panel gets the object of each for switching and its label for the text.
  Node complete = kit::Button(card, "Open", kit::Primary, Term("Levels/Open")).Hidden();
  Node incomplete = kit::Button(card, "NotYet", kit::Quiet, Term("Levels/Open"));
  panel.purchaseButtonCompleteObj = complete;
  panel.purchaseButtonIncompleteObj = incomplete;
  panel.purchaseButtonComplete = kit::LabelOf(complete);
  panel.purchaseButtonIncomplete = kit::LabelOf(incomplete);
  holder.purchaseTheme = &panel;
}

}  // namespace

StarRow BuildStarRow(Node parent, std::string name, float size) {
  // A plain child, not a row, so that "Dim" and "Lit" lie over each other and each lit star covers
  // the dim one of the same number.
  Node row = parent.Child(std::move(name)).Height(size);
  Node dim = row.Row("Dim", 4).Align(kLeft);
  Node lit = row.Row("Lit", 4).Align(kLeft);
  for (int k = 0; k < LevelData::kStarCount; ++k) {
    kit::Icon(dim, Format("Star{}", k + 1), "star_empty", size);
    // Integer division groups the stars by three: k = 2 gives entry 0 (gold), k = 3 gives entry 1
    // (amber), k = 8 gives entry 2 (purple). Each star is hidden on its own, so the caller lights
    // them one by one.
    kit::Icon(lit, Format("Star{}", k + 1), kRanks[k / 3].star, size).Hidden();
  }
  return {row, lit};
}

void BuildCuisinePage(Object& root) {
  const Node page = Node(root).Inset(0);  // as high as the row of pages
  auto& holder = page.Add<LevelSlotHolder>();
  Node column = page.Column("Column", kit::kGap).Inset(36, 14, 36, 0);
  BuildTabs(column, holder);
  Node menu = column.Child("Menu").Height(80);
  // The inset of 140 on both sides keeps the name clear of the exit button at the right while
  // leaving it centred.
  holder.themeLevelNameText.push_back(kit::Outlined(menu, "Name", "", kit::kTitleText).OneLine().Inset({140, 0}));
  holder._exitButton = kit::IconButton(menu, "Exit", "close").Floating().CenterAt(kRight, {-60, 0});
  // Three levels, or the unlock panel in their place; at least as high as the panel.
  Node area = column.Column("Area").Grow().MinSize(0, 740).Align(kTop);
  BuildUnlockPanel(area, holder);
  // The levels start visible and the unlock panel, built into the same area, starts hidden; the
  // two are meant to take turns.
  Node levels = area.Column("Levels", kit::kGap).Grow();
  for (int i = 0; i < ThemeData::kLevelSlots; ++i) BuildLevelSlot(levels, holder, i);
}

}  // namespace potluck::scenes
