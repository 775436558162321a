#include "scenes/onboarding/guidance.h"

#include "economy/cosmetics/selection_bar.h"
#include "economy/tasks/challenges.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/layout/to_target_position.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "screens/onboarding/meta_onboarding.h"

namespace potluck::scenes {
namespace {

using Listener = MetaOnboarding::MetaListener;

// A hand that taps the middle of its parent.
Node Finger(Node parent) {
  Node finger = kit::Icon(parent, "Finger", "Kitchen/finger", 170).Floating().CenterAt(kCenter, {50, -90});
  Animate(finger, AnimationClip().X({{0, 20}, {0.4f, 0}, {0.8f, 20}}).Y({{0, -30}, {0.4f, 0}, {0.8f, -30}}).Looping());
  return finger;
}

Node Bubble(Node parent, const char* term) {
  Node bubble = parent.Box("Bubble", kit::kYellow, 40).Outline(kit::kOutline, kit::kInk).Floating();
  bubble.AsColumn().Padding({32, 20}).HugHeight();
  kit::Body(bubble, "Text", Term(term));
  return bubble;
}

// A finger on a button of the home page, and a bubble on the counter that says why. It takes no taps.
Node HomeHint(const MainScene& scene, const char* buttonName, const char* term) {
  Node button = *scene.home->FindDescendant(buttonName);
  Node hint = button.Child(Format("{}Hint", buttonName)).Floating().Hidden();
  Finger(hint).Move(button->name == "Solo" ? 100 : 0, 0);
  kit::PopIn(Bubble(hint, term).Width(420).At(kBottom, {0, 190}));
  return hint;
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
  return kit::Button(dialog.body, "Go", kit::Primary, Term("Guidance/Go")).OnClick(dialog.page, &UI_PageBase::ClosePage);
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

  onboarding.firstTimePartyGameListener.targetButton =
      BuildIntroduction(root, "Party", kit::Primary, {"hat", "player", "Ui/sushi_plate"}, onboarding.meta_first_show_party_panel);
  onboarding.firstTimeOnlineGameListener.targetButton =
      BuildIntroduction(root, "Online", kit::Special, {"globe", "robot", "trophy"}, onboarding.meta_first_show_online_panel);

  Node solo = HomeHint(scene, "Solo", "Guidance/First_Solo");
  onboarding.meta_FTUE.Wire(solo, &Object::SetActive, true);
  onboarding.meta_DoneFTUE.Wire(solo, &Object::SetActive, false);

  scene.WhenBuilt([&scene, &onboarding] {
    if (const auto* loading = scene.Find<LoadingCanvas>()) {
      onboarding.tutorialDoneListener.targetOnHide = PanelOf(*loading->returningToLobbyLoadingScreen);
    }
    onboarding.cosmeticPage = scene.Find<UI_PageBase>("Wardrobe");
    onboarding.headSelectionBar = scene.Find<SelectionBar>("Heads");
    onboarding.customiseDoneListener.targetOnHide = PanelOf(*onboarding.cosmeticPage);
    onboarding.taskManager = scene.Find<Challenges>();
  });
}

}  // namespace potluck::scenes
