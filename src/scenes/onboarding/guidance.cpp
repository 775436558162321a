#include "scenes/onboarding/guidance.h"

#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/selection_bar.h"
#include "economy/tasks/challenges.h"
#include "engine/ui/button.h"
#include "engine/ui/snap_scroller.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/layout/to_target_position.h"
#include "foundation/switches/game_object_events.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "scenes/onboarding/hints.h"
#include "screens/levels/confirm_level.h"
#include "screens/levels/level_select_page.h"
#include "screens/onboarding/meta_onboarding.h"

namespace potluck::scenes {
namespace {

constexpr Vec2 kLevelSlotSize{960, 250};
constexpr float kTurnToFirstPage = 2;  // seconds: after the solo room has turned to its last menu

// For a hint that has said its piece once the player does anything.
void HideAtAnyTap(const Hint& hint) {
  Control::OnAnyClick.Add(hint.root, [root = hint.root] {
    if (root->activeInHierarchy()) root->SetActive(false);
  });
}

UIController& PanelOf(const UI_PageBase& page) {
  return *page.GetComponentInChildren<UIController>(Search::IncludeInactive);
}

// Tells what a mode is. Gives the button that goes on.
Node BuildIntroduction(Node parent, const char* mode, kit::Tone tone, std::array<const char*, 3> icons, Hook& shown) {
  auto dialog = kit::Dialog(parent, Format("{}Intro", mode), Term(Format("Home/{}", mode)), tone);
  for (int i = 0; i < Count(icons); ++i) {
    Node line = kit::Tile(dialog.body, "Line").AsRow(kit::kGap);
    kit::Icon(line, "Icon", icons[i], 120);
    kit::Body(line, "Text", Term(Format("Guidance/{}_{}", mode, i + 1))).Width(1).Grow().Align(kLeft);
  }
  shown.Wire(dialog.page, &UI_PageBase::OpenPage);
  return kit::Button(dialog.body, "Go", kit::Primary, Term("Guidance/Go"))
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
}

// The chef points the way: to a first match, then to the wardrobe.
void BuildHomeHints(const MainScene& scene, MetaOnboarding& onboarding) {
  Node home = PanelOf(*scene.Find<UI_PageBase>("Home")).object();
  const auto pointAt = [&](const char* button, const char* name, Vec2 size) {
    const Hint hint = BuildHint(home, name, size);
    hint.AimAt(*home->FindDescendant(button));
    hint.bubble.At(kBottom, {0, 715});
    return hint;
  };
  const Hint solo = pointAt("Solo", "First_Solo", {426, 170});
  solo.ShowOn(onboarding.meta_FTUE);
  solo.HideOn(onboarding.meta_DoneFTUE);

  const Hint wardrobe = pointAt("Wardrobe", "Visit_Wardrobe", {140, 140});
  wardrobe.ShowOn(onboarding.meta_DoneFTUE);
  wardrobe.HideOn(onboarding.meta_EndOnboarding);
}

void BuildWardrobeHint(const MainScene& scene, MetaOnboarding& onboarding) {
  onboarding.cosmeticPage = scene.Find<UI_PageBase>("Wardrobe");
  onboarding.headSelectionBar = scene.Find<SelectionBar>("Heads");
  UIController& panel = PanelOf(*onboarding.cosmeticPage);

  const Hint hint = BuildHint(panel.object(), "Pick_Hair", {236, 180});
  hint.bubble.At(kBottom, {0, 190});
  onboarding.meta_TeachCustomise.Wire(scene.Find<CharacterCustomisationPanel>(),
                                      &CharacterCustomisationPanel::TurnOnHead);
  hint.ShowOn(onboarding.meta_TeachCustomise);
  hint.HideOn(panel.onHide);
  HideAtAnyTap(hint);
  onboarding.cosmeticButtonFollow = hint.ring;
  onboarding.cosmeticHeadFingerFollow = hint.finger;
  onboarding.customiseDoneListener.targetButton = hint.finger->GetComponent<Button>();
  onboarding.customiseDoneListener.targetOnHide = panel;
}

// Waits in the tasks page from the end of the onboarding until the next visit.
void BuildTasksHint(const MainScene& scene, MetaOnboarding& onboarding) {
  onboarding.taskManager = scene.Find<Challenges>();
  UIController& panel = PanelOf(*scene.Find<UI_PageBase>("Tasks"));

  const Hint hint = BuildHint(panel.object(), "Collect_Task", {990, 190});
  hint.bubble.At(kBottom, {0, kit::kMargin});
  hint.ShowOn(onboarding.meta_DoneTutorial);
  hint.HideOn(panel.onHide);
  HideAtAnyTap(hint);
  hint.root.Add<GameObjectEvents>().onDelayedEnable.Wire(onboarding, &MetaOnboarding::SetUpTaskCustomOnboard);
  onboarding.taskButtonFollow = hint.ring;
  onboarding.taskFingerFollow = hint.finger;
}

// In the level choice: for a second solo match, the next level. The onboarding aims the pointers when the step begins.
void BuildLevelHint(const MainScene& scene, MetaOnboarding& onboarding) {
  onboarding.themeLevelBuiler = scene.Find<ThemeLevelSelectBuilder>();
  UI_PageBase* levels = scene.Find<UI_PageBase>("LevelSelect");
  if (!onboarding.themeLevelBuiler || !levels) return;
  UIController& panel = PanelOf(*levels);

  const Hint hint = BuildHint(panel.object(), "Next_Level", kLevelSlotSize);
  // The next level is on the first page, so the hint turns there once a solo room has turned to its last menu. The
  // level pages are made when the page first opens, so the pointers are aimed again then.
  const auto* buildings = scene.Find<ThemeHousesBuilder>();
  if (buildings && buildings->BuildingSN) {
    AnimationClip turn = AnimationClip().Lasting(kTurnToFirstPage);
    turn.At(kTurnToFirstPage, {buildings->BuildingSN.get(), &SnapScroller::JumpToPage, 0});  // the levels follow
    turn.At(kTurnToFirstPage, {onboarding, &MetaOnboarding::SetUpSoloGameOnboard});
    for (ToTargetPosition* pointer : {hint.ring.get(), hint.finger.get()}) {
      pointer->object().SetActive(false);  // until they are on their level
      turn.At(kTurnToFirstPage, {pointer->object(), &Object::SetActive, true});
    }
    Animate(hint.root.Child("Turn"), std::move(turn));
  }
  hint.bubble.At(kBottom, {0, kit::kMargin});
  hint.ShowOn(onboarding.meta_PlaySolo);
  hint.HideOn(panel.onHide);
  HideAtAnyTap(hint);
  onboarding.unlockThemeButtonFollowSolo = onboarding.selectThemeButtonFollowSolo = hint.ring;
  onboarding.unlockThemeFingerFollowSolo = onboarding.selectThemeFingerFollowSolo = hint.finger;
  if (const auto* confirm = scene.Find<ConfirmLevel>(); confirm && confirm->_play) {
    onboarding.soloGameDoneListener.targetButton = confirm->_play->GetComponent<Button>();
  }
}

// Online, a first match can be practised in a room of one's own, with computer chefs. Leaving the level choice then
// goes back to the online page.
void BuildHostHint(const MainScene& scene, MetaOnboarding& onboarding) {
  UI_PageBase* levels = scene.Find<UI_PageBase>("LevelSelect");
  UI_PageBase* intro = scene.Find<UI_PageBase>("OnlineIntro");
  if (!scene.Find<UI_PageBase>("Online") || !levels || !intro) return;  // no online lobby to practise in
  UIController& panel = PanelOf(*levels);
  onboarding.unlockLevelPanel = levels;
  if (Object* back = panel.object().FindDescendant("Back")) onboarding.cancelButton = back->GetComponent<Button>();

  const Hint hint = BuildHint(panel.object(), "Pick_Level", kLevelSlotSize);
  hint.root.Add<GameObjectEvents>().onDelayedEnable.Wire(onboarding, &MetaOnboarding::SetUpHostGameOnboard);
  hint.bubble.At(kBottom, {0, kit::kMargin});
  hint.ShowOn(onboarding.meta_UnlockLevel);
  hint.ShowOn(onboarding.meta_SelectLevel);
  hint.HideOn(onboarding.meta_HostOnlineRoom);
  hint.HideOn(panel.onHide);
  HideAtAnyTap(hint);
  onboarding.unlockThemeButtonFollowOnline = onboarding.selectThemeButtonFollowOnline = hint.ring;
  onboarding.unlockThemeFingerFollowOnline = onboarding.selectThemeFingerFollowOnline = hint.finger;

  Node body = *PanelOf(*intro).object().FindDescendant("Go")->parent();
  kit::Button(body, "Practise", kit::Quiet, Term("Guidance/Practise"))
      .OnClick(*intro, &UI_PageBase::ClosePage)
      .OnClick(onboarding, &MetaOnboarding::HostFakeOnlineRoom)
      .OnClick(onboarding, &MetaOnboarding::SetUpHostGameOnboard)
      .OnClick(onboarding, &MetaOnboarding::UnlockFirstLevelStep);
}

}  // namespace

void BuildGuidance(MainScene& scene) {
  Node root = scene.guidance.Child("Onboarding");
  auto& onboarding = root.Add<MetaOnboarding>();
  onboarding.tutorialDoneListener = {1, "tutorial"};
  onboarding.customiseDoneListener = {2, "customise"};
  onboarding.soloGameDoneListener = {3, "play_solo"};
  onboarding.firstTimePartyGameListener = {4, "party_intro"};
  onboarding.firstTimeOnlineGameListener = {5, "online_intro"};

  onboarding.firstTimePartyGameListener.targetButton = BuildIntroduction(
      root, "Party", kit::Primary, {"hat", "player", "Ui/sushi_plate"}, onboarding.meta_first_show_party_panel);
  onboarding.firstTimeOnlineGameListener.targetButton = BuildIntroduction(
      root, "Online", kit::Special, {"globe", "robot", "trophy"}, onboarding.meta_first_show_online_panel);

  scene.WhenBuilt([&scene, &onboarding] {
    if (const auto* loading = scene.Find<LoadingCanvas>()) {
      onboarding.tutorialDoneListener.targetOnHide = PanelOf(*loading->returningToLobbyLoadingScreen);
    }
    BuildHomeHints(scene, onboarding);
    BuildWardrobeHint(scene, onboarding);
    BuildTasksHint(scene, onboarding);
    BuildLevelHint(scene, onboarding);
    BuildHostHint(scene, onboarding);
  });
}

}  // namespace potluck::scenes
