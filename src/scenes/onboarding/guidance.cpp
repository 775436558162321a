#include "scenes/onboarding/guidance.h"

#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/selection_bar.h"
#include "economy/tasks/challenges.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/layout/to_target_position.h"
#include "foundation/switches/game_object_events.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "screens/onboarding/meta_onboarding.h"

namespace potluck::scenes {
namespace {

constexpr float kHintDelay = 0.4f;  // seconds, for the page under it to settle

// A finger and a pulsing ring that follow their target and pass taps on to it, and a bubble that says why.
struct Hint {
  Node root;
  Node bubble;
  Ref<ToTargetPosition> ring, finger;

  void ShowOn(Hook& hook) const { hook.Wire(root, &Object::SetActive, true); }
  void HideOn(Hook& hook) const { hook.Wire(root, &Object::SetActive, false); }
  void AimAt(Node target) const {
    for (ToTargetPosition* pointer : {ring, finger}) {
      pointer->targetPosition = target.Pivot(kCenter);
      pointer->GetComponent<ButtonInvolk>()->button = target;
    }
  }
};

Node Pointer(Node parent, const char* name, Vec2 size) {
  Node pointer = parent.Child(name).Size(size);
  pointer.Add<ToTargetPosition>().doOnUpdate = true;
  return pointer.OnClick(pointer.Add<ButtonInvolk>(), &ButtonInvolk::bInvolk);
}

// It goes inside the page that it explains, and so comes and goes with that.
Hint BuildHint(Node page, const char* name, Vec2 ringSize) {
  Node root = page.SafeChild(Format("{}Hint", name)).Hidden();
  Animate(root, AnimationClip().Alpha({{0, 0}, {kHintDelay, 0}, {kHintDelay + 0.2f, 1}}));

  Node bubble = root.Box("Bubble", kit::kYellow, 40).Outline(kit::kOutline, kit::kInk);
  kit::Body(bubble.AsColumn().Padding({32, 20}).Width(1000).HugHeight(), "Text", Term(Format("Guidance/{}", name)));

  Node ring = Pointer(root, "Ring", ringSize);
  kit::Pulse(ring.Box("Glow", kWhite.WithAlpha(0.15f), 52).Outline(12, kit::kAmber).Inset(-12));
  Node finger = Pointer(root, "Finger", {kit::kTouchSize, kit::kTouchSize});
  Node hand = kit::Icon(finger, "Hand", "Kitchen/finger", 170).Move(std::min(ringSize.x * 0.3f, 330.f) + 20, -90);
  Animate(hand, AnimationClip().Y({{0, -30}, {0.4f, 0}, {0.8f, -30}}).Looping());
  return {root, bubble, ring, finger};
}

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
  });
}

}  // namespace potluck::scenes
