#include "scenes/onboarding/ingame_guidance.h"

#include "engine/ui/button.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/layout/to_target_position.h"
#include "foundation/panels/panel_motion.h"
#include "kitchen/panning/accelerometer_ui.h"
#include "kitchen/requests/auto_request_system.h"
#include "kitchen/requests/chat_manager_script.h"
#include "scenes/kit/kit.h"
#include "scenes/match/match_screen.h"
#include "screens/onboarding/ingame_meta_onboarding.h"

namespace potluck::scenes {
namespace {

constexpr float kDelay = 1.5f;  // seconds of the warm-up before a lesson, so that the tips come first
constexpr int kUnderTips = 57;  // the tips are at 58, the match's dialogs at 60
// Bubbles above the safe area's bottom, clear of the finger: the Ask button is at the bottom, the arrows halfway up.
constexpr float kHighBubble = 1000;
constexpr float kLowBubble = 760;
constexpr Vec2 kHandOffset{70, 120};  // up and right of the target's middle, which stays free

// A bubble, and a finger beside its target that presses it when tapped. The target itself stays free for the tap
// that a player would rather give it.
struct Lesson {
  Node root;  // hidden
  Ref<ToTargetPosition> follow;
  Ref<ButtonInvolk> press;

  void AimAt(Node place, Node button) const {
    follow->targetPosition = place;
    press->button = button;
  }
};

// A point in the middle of a button, for the finger to follow; the button's own place may be an edge of it.
Node MiddleOf(Node target) { return target.Child("Middle").Floating().Size(0).CenterAt(kCenter); }

Lesson BuildLesson(Node parent, const char* name, float bubbleHeight) {
  Node root = parent.Child(Format("{}Lesson", name)).Hidden();
  Node bubble = root.Box("Bubble", kit::kYellow, 40).Outline(kit::kOutline, kit::kInk);
  kit::Body(bubble.AsColumn().Padding({32, 20}).Width(1000).HugHeight(), "Text", Term(Format("Guidance/{}", name)));
  bubble.At(kBottom, {0, bubbleHeight});

  Node holder = root.Child("Finger").Size(0);
  auto& follow = holder.Add<ToTargetPosition>();
  follow.doOnUpdate = true;
  Node hand = holder.Child("Hand").Size(kit::kTouchSize).Move(kHandOffset.x, kHandOffset.y);
  auto& press = hand.Add<ButtonInvolk>();
  hand.OnClick(press, &ButtonInvolk::bInvolk);
  Node picture = kit::Icon(hand, "Picture", "Kitchen/finger", 170).Rotate(160);  // pointing down at it
  Animate(picture, AnimationClip().Y({{0, 0}, {0.4f, -24}, {0.8f, 0}}).Looping());
  return {root, follow, press};
}

// Online: first to the Ask button, then, once the requests are open, to their automatic switch.
void BuildAutoRequestLesson(const MatchScreen& screen, Node holder, UIController& panel,
                            IngameMetaOnboarding& onboarding) {
  auto* chat = screen.root->GetComponentInChildren<ChatManagerScript>(Search::IncludeInactive);
  auto* automatic = screen.root->GetComponentInChildren<AutoRequestSystem>(Search::IncludeInactive);
  Button* ask = screen.board.chatRequestButton;
  if (!chat || !automatic || !ask || !automatic->autoRequestToggleButton) return;
  onboarding.requestPanel = chat->Chat;

  const Lesson hint = BuildLesson(holder, "Auto_Request", kLowBubble);
  onboarding.meta_AutoRequest.Wire(hint.root, &Object::SetActive, true);
  onboarding.meta_AutoRequest.Wire(panel, &UIController::Show);

  Node askButton = ask->object();
  Node askMiddle = MiddleOf(askButton);
  Node toggle = automatic->autoRequestToggleButton->object();
  Node toggleSwitch = MiddleOf(*toggle->FindDescendant("Switch"));
  hint.AimAt(askMiddle, askButton);
  ask->onClick.Wire([hint, toggleSwitch, toggle] { hint.AimAt(toggleSwitch, toggle); });
  hint.follow->onFailToFollow.Wire([hint, askMiddle, askButton] { hint.AimAt(askMiddle, askButton); });  // closed
  automatic->autoRequestToggleButton->onClick.Wire(panel, &UIController::Hide);
}

// Solo: to whichever slide button shows. The onboarding aims the finger.
void BuildSlideLesson(const MatchScreen& screen, Node holder, UIController& panel, IngameMetaOnboarding& onboarding) {
  auto* panning = screen.table->GetComponentInChildren<AccelerometerUI>(Search::IncludeInactive);
  if (!panning || !panning->LeftButton || !panning->RightButton) return;
  onboarding.slidingBLeft = &panning->LeftButton->object();
  onboarding.slidingBRight = &panning->RightButton->object();

  const Lesson hint = BuildLesson(holder, "Slide_Table", kHighBubble);
  onboarding.meta_SlidingTable.Wire(hint.root, &Object::SetActive, true);
  onboarding.meta_SlidingTable.Wire(panel, &UIController::Show);
  onboarding.slidingFingerFollow = hint.follow;
  onboarding.slidingFingerButton = hint.press;

  for (Button* side : {panning->LeftButton.get(), panning->RightButton.get()}) {
    side->onClick.Wire(onboarding, &IngameMetaOnboarding::FinishMetaSlidingTable);
    side->onClick.Wire(panel, &UIController::Hide);
  }
}

}  // namespace

void BuildIngameGuidance(const MatchScreen& screen) {
  Node holder = screen.guidance.Child("Kitchen Lessons").Layer(kUnderTips);
  UIController& panel = AddPanel(holder, PanelMotion::Fade);
  holder.Hidden();
  auto& onboarding = screen.managers.Child("Ingame Onboarding").Add<IngameMetaOnboarding>();
  onboarding.metaGameDelayOpen = kDelay;
  onboarding.prepDoneListener = {1, "prep_done"};
  onboarding.prepDoneListener.targetOnHide = panel;
  onboarding.playerTable = screen.board.localTable;

  BuildAutoRequestLesson(screen, holder, panel, onboarding);
  BuildSlideLesson(screen, holder, panel, onboarding);

  screen.events.OnGamePrepEvent.Wire(onboarding, &IngameMetaOnboarding::StartIngameOnboarding);
  screen.events.OnGameEndEvent.Wire(holder, &Object::SetActive, false);  // an unfinished lesson comes again
}

}  // namespace potluck::scenes
