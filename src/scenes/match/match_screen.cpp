#include "scenes/match/match_screen.h"

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "foundation/data/theme_data.h"
#include "match/gm.h"
#include "scenes/kit/kit.h"

namespace potluck::scenes {
namespace {

constexpr Vec2 kBackdropSize{1440, 1300};
constexpr float kBeyond = 600;  // wall and counter run on under notches and system bars

struct HookSound {
  Hook LevelEvents::* hook;
  const char* sound;
};
constexpr HookSound kSounds[] = {
    {&LevelEvents::OnPickUp, "pick_up"},
    {&LevelEvents::OnPutDown, "drop"},
    {&LevelEvents::OnSwapped, "swap"},
    {&LevelEvents::OnRevertDrag, "revert"},
    {&LevelEvents::OnTrashOpened, "lid"},
    {&LevelEvents::OnTrashed, "trash"},
    {&LevelEvents::OnToolProgressFull, "tool_done"},
    {&LevelEvents::OnPutFoodInEvent, "combine"},
    {&LevelEvents::OnCombinedFoodEvent, "order_step"},
    {&LevelEvents::OnOrderDoneEvent, "order_served"},
    {&LevelEvents::OnOrderFailedEvent, "order_failed"},
    {&LevelEvents::OnActionInPrepEvent, "denied"},
    {&LevelEvents::OnSentEvent, "pass"},
    {&LevelEvents::OnRecievedEvent, "receive"},
    {&LevelEvents::OnSentToSelfEvent, "denied"},
    {&LevelEvents::OnRecieveFullEvent, "denied"},
    {&LevelEvents::OnBoardPeeking, "swipe"},
    {&LevelEvents::ForceTouchSourceDevice, "poke"},
    {&LevelEvents::ForceTouchTargetDevice, "poke"},
};

Sprite BackdropOfLevel() {
  const LevelData* level = GM::instance ? GM::instance->selectedLevel : nullptr;
  return level && level->themeData ? level->themeData->backdrop : ThemeData().backdrop;
}

Node BuildWall(Node root) {
  root.Box("Backdrop", kit::kTeal).BlocksPointer();
  const Node safe = root.SafeChild("Wall");
  safe.Picture("Tiles", BackdropOfLevel()).Size(kBackdropSize).At(kBottom, {0, MatchScreen::kCounterEdge});
  return safe.Child("Behind").Inset(0, kit::kTopBarHeight, 0, MatchScreen::kCounterEdge);
}

Node BuildCounter(Node root) {
  const Node safe = root.SafeChild("Counter");
  const Node top = safe.Box("Top", kit::kWood).Outline(kit::kOutline, kit::kInk).Inset({-kBeyond, 0});
  top.Height(MatchScreen::kCounterEdge + kBeyond).At(kBottom, {0, -kBeyond});
  return safe;
}

}  // namespace

MatchScreen::MatchScreen(Node root)
    : root(root),
      managers(root.Child("Managers")),
      events(root.Child("Events").Add<LevelEvents>()),
      board(root.Child("Board").Add<LevelController>()),
      ui(root.Child("Display").Add<UI_container>()),
      wall(BuildWall(root)),
      counter(BuildCounter(root)),
      table(root.SafeChild("Table")),
      topBar(root.SafeChild("Top").Child("TopBar").Size(Screen::kDesignSize.x, kit::kTopBarHeight).At(kTop)),
      effects(root.Child("Effects")),
      guidance(root.Child("Guidance")),
      results(root.Child("Results")),
      dialogs(root.Child("Dialogs")) {
  board.debugMode = App::IsDevelopmentBuild();
  board.ui = ui;
  board.levelDesignData = GM::levelDesignData();
  for (const auto& [hook, sound] : kSounds) (events.*hook).Wire(kit::Sound(sound));
}

Node MatchScreen::TableView(Node parent, std::string name) {
  return parent.Child(std::move(name)).Size(kTableSide).At(kBottom, {0, kBottomBarHeight});
}

Node MatchScreen::BottomBar(Node parent) {
  return parent.Child("BottomBar").Size(kTableSide, kBottomBarHeight).At(kBottom);
}

}  // namespace potluck::scenes
