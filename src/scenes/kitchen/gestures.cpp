// What is drawn over the tables as things move: the ghost, the flights and the hints' arrow; and how moves sound.
#include "kitchen/hints/action_assist_arrow.h"
#include "kitchen/hints/action_assist_controller.h"
#include "kitchen/passing/send_controller.h"
#include "kitchen/table/bin.h"
#include "kitchen/table/player_table.h"
#include "kitchen/touch/ghost_object.h"
#include "kitchen/touch/touch_manager.h"
#include "match/level_events.h"
#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/kitchen/looks.h"

namespace potluck::scenes {
namespace {

// The dots are all made once, up to this length, so a longer arrow would run out of them. A
// spacing of 40, for instance, makes 40 dots.
constexpr float kLongestArrow = 1600;

void BuildIngredientGhost(Node root) {
  Node picture = root.Size(0).Picture("Food").Size(370);
  root.Add<GhostObject>()._image = picture;
  // The clip runs on the picture and not on the root, which leaves the root's own transform free
  // for whatever moves the ghost.
  Animate(picture, AnimationClip().Scale({{0, 0.86f}, {0.1f, 1}}).Rotation({{0, 0}, {0.1f, 7}}));
}

ActionAssistArrow& BuildArrow(Node root) {
  auto& arrow = root.Add<ActionAssistArrow_v2>();
  Node body = root.Child("Arrow").Size(0).Hidden();
  Node shaft = body.Child("Shaft").Size(0).At(kBottom);
  // The distance comes from the animation component, so the dots are laid out at the same spacing
  // that it uses. It has to be above 0 for the loop to end.
  const float spacing = shaft.Add<ArrowDotsAnimation>().spacing;
  for (float reach = 0; reach < kLongestArrow; reach += spacing) {
    shaft.Box("Dot", kWhite, Image::kRound).Outline(6, kit::kInk).Size(32);
  }
  arrow._arrow = body;
  arrow._arrowDots = shaft;
  arrow._arrowHead = kit::Pulse(body.Picture("Head", "Kitchen/arrow_head").Size(100, 90));
  arrow._headOffset = 30;
  return arrow;
}

}  // namespace

void BuildTouchManager(Node parent) {
  Node root = parent.Child("Touch").Layer(kGhostLayer);
  auto& touch = root.Add<TouchManager>();
  touch.positionCheckAllowance = 28;  // about ten of a phone's device-independent pixels
  touch.dragIngredientPrefab = DefineTemplate("Kitchen/IngredientGhost", BuildIngredientGhost);
  touch.ghostParent = root.Child("Ghosts").Scale(0.72f);  // so that a ticket does not hide the chef under it
  // The pivot lies near one end of the picture instead of its middle, so that end is what lands on
  // the position the finger is given.
  touch.virtualFinger = root.Picture("Finger", "Kitchen/finger").Size(160).Pivot({0.44f, 0.92f}).Hidden();
}

void BuildSendController(Node parent, PlayerTable& localTable) {
  auto& flights = parent.Child("Flights").Add<SendController>();
  flights.sendMoveTime = 0.45f;
  // Runs slightly past the target, to 1.04, before it settles at 1.
  flights.animationCurve = Curve::Smooth({{0, 0}, {0.75f, 1.04f}, {1, 1}});
  flights.sendAvatarCurve = Curve::EaseInOut();
  // Starts and ends at 0 with its peak halfway, so what it adds is gone again when the flight
  // ends.
  flights.sendAvatarCurveY = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
  flights.easeInNotReach = Curve::Smooth({{0, 0}, {0.6f, 0.55f}, {1, 0.35f}});  // it bounces off
  flights.invalidMoveTime = 0.55f;
  flights.invalidMove_HideOffset = 0.5f;
  flights.invalidMove_DestroyOffset = 0.8f;
  // A refused pass gets a place under the local player's table, as a node without size.
  flights.invalidMoveToLocation = Node(localTable.object()).Child("Refused Passes").Size(0);
  flights.copyScale = 0.7f;
  flights.flightLayer = kFlightLayer;
}

// Gives the hint controller the things it can point at and the arrow to do it with. The offsets
// differ by the kind of target, so tools, recipes, requests and the bin can each have their own
// distance from the arrow.
void BuildHints(Node parent, PlayerTable& localTable, Bin& bin) {
  Node root = parent.Child("Hints").Layer(kHintLayer);
  auto& hints = root.Add<ActionAssistController>();
  hints._playerTable = localTable;
  hints._binTargetObj = bin.object();
  hints._arrow = BuildArrow(root);
  hints._arrowStartOffset = 90;
  hints._arrowToToolOffset = 110;
  hints._arrowToRecipeOffset = 85;
  hints._arrowToRequestOffset = 100;
  hints._arrowToBintOffset = 110;
}

// Wires the sounds first and for every kitchen; `bin` may be null, and then just the bin's own
// reactions are left out.
void WireKitchenEvents(LevelEvents& events, Bin* bin) {
  // Pointers to members let one table pair a hook with a sound, and `events.*hook` then picks that
  // hook on the given object. A sound may serve several hooks: "denied" answers an action in
  // preparation, a pass to oneself and a full receiver.
  constexpr std::pair<Hook LevelEvents::*, const char*> kSounds[] = {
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
      {&LevelEvents::OnSendHoverInvalid, "cancel"},
      {&LevelEvents::OnBoardPeeking, "swipe"},
      {&LevelEvents::OnRequestHover, "tick"},
      {&LevelEvents::ForceTouchSourceDevice, "poke"},
      {&LevelEvents::ForceTouchTargetDevice, "poke"},
  };
  for (const auto& [hook, sound] : kSounds) (events.*hook).Wire(kit::Sound(sound));
  if (!bin) return;
  events.OnRecieveFullEvent.Wire(bin, &Bin::OnRecieveFullEvent);
  // The bin must have a child called "Can", since the result of Find is used directly. OnTrashed
  // now has two listeners, the sound from the table and this squash.
  events.OnTrashed.Wire(Motion(*bin->object().Find("Can"), Squash(0.25f)));
}

}  // namespace potluck::scenes
