/*
 * Builds the node tree of the objects that lie on the tables, and of ingredients in particular.
 * BuildKitchenObject makes the shared part: a target that glides home after a drop, and in it a
 * body whose clips answer the object's events. BuildIngredient adds the food's pictures, its tap
 * and flip motions and the hint bubble. Gliding moves the target and the clips move the body, so
 * both can run at once without overwriting each other.
 */
#include "scenes/kitchen/kitchen_object.h"

#include "foundation/panels/panel_motion.h"
#include "kitchen/hints/action_assist.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/touch/touch_manager.h"
#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_pieces.h"

namespace potluck::scenes {
namespace {

constexpr float kFoodSize = 250;

// Carries a dropped object from the finger to its place, above everything that lies between.
class DropGlide : public Component {
 public:
  // Puts the object under the finger, from where Update brings it home. The object must still be
  // the touch manager's draggingItem when the event fires; one that moves for another reason stays
  // where it is.
  void FromFinger() {
    const TouchManager* touch = TouchManager::instance;
    if (!touch || touch->draggingItem != GetComponentInParent<ObjectBaseClass>()) return;
    object().SetPosition(touch->pointerPosition());
    layer->SetEnabled(true);
  }

  // Enabled while a glide is under way, so it doubles as the flag that Update checks. It has to be
  // set before the first update or disable, since both use it.
  Ref<SortingLayer> layer;

 private:
  static constexpr float kEasing = 22;  // per second

  // An object hidden in the middle of a glide would otherwise come back displaced and still on the
  // upper layer.
  void OnDisable() override { Land(); }
  void Update() override {
    if (!layer->enabled()) return;
    // The exponential makes the glide last equally long at any frame rate. At 60 frames per second
    // about 69% of the distance is left after each frame, so a drop 300 away comes under 4, and
    // lands, after 12 frames or 0.2 s.
    transform().anchoredPosition *= std::exp(-kEasing * Time::Delta());
    if (transform().anchoredPosition.magnitude() < 4) Land();
  }
  void Land() {
    transform().anchoredPosition = {};
    layer->SetEnabled(false);
  }
};

ActionAssist& BuildHintBubble(Node root) {
  Node holder = root.Child("Hint").Size(0);
  auto& assist = holder.Add<ActionAssist>();
  Node bubble = SpeechBubble(holder, "Bubble").Height(104).HugWidth().AsRow().Padding({30, 10}).Hidden();
  bubble.Layer(kHintLayer + 1);
  assist.panelHolder = AddPanel(bubble, PanelMotion::Pop);
  // With the arrow pointing up, `side` is -1: the bubble goes to y -180 and its tail to the top
  // edge, turned over by the negative scale. Otherwise the bubble is at 180 with the tail upright
  // at the bottom.
  assist.onArrowPoints.Wire([bubble](bool upwards) {
    const float side = upwards ? -1 : 1;
    bubble->SetLocalPosition({0, side * 180});
    Node(*bubble->Find("Tail")).CenterAt(upwards ? kTop : kBottom, {0, side * -15}).Scale({1, side});
  });

  const auto content = [&](const char* name, const char* icon, Wording wording) {
    Node row = bubble.Row(name, 10);
    if (icon) kit::Icon(row, "Icon", icon, 72);
    kit::Body(row, "Label", std::move(wording)).OneLine();
    return row;
  };
  // This row has no icon and starts with an empty label, which is handed over as textAction so
  // that its text can be set later.
  Node action = content("Action", nullptr, "");
  assist.actionPanel = action;
  assist.textAction = kit::LabelOf(action);
  assist.combinePanel = content("Combine", "Kitchen/order", Term("Kitchen/Add_Me"));
  assist.sendPanel = content("Send", "Kitchen/emoji_sent", Term("Kitchen/Pass_Me"));
  assist.binPanel = content("Bin", "Kitchen/bin_icon", Term("Kitchen/Bin_Me"));
  return assist;
}

void BuildIngredient(Node root) {
  auto& food = root.Add<Ingredient>();
  food.OffsetWhenOnTool = 62;
  Node body = BuildKitchenObject(food);
  Node normal = body.Picture("Food").Size(kFoodSize);
  Node inTool = body.Picture("Food In Tool").Size(kFoodSize).Hidden();
  food.image = normal;
  food.image_Changed = inTool;
  food.actionAssist = BuildHintBubble(root);

  // The two hooks do opposite things: each shows one picture and hides the other, so after either
  // of them just one is visible.
  for (auto [hook, isInTool] : {std::pair{&food.NormalSpawn, false}, {&food.ChangeImageOnTool, true}}) {
    hook->Wire(normal, &Object::SetActive, !isInTool);
    hook->Wire(inTool, &Object::SetActive, isInTool);
  }
  food.IsPlate.Wire([normal] { normal.Scale(1.2f); });
  // Puts the size back, which matters when an object that was a plate becomes something else.
  food.NotPlate.Wire([normal] { normal.Scale(1); });

  Motion(body, Squash(0.22f), "Ingredient_QuickTap");
  // The picture rises 130 in 0.2 s while its vertical scale passes through 0 to -1, so it is
  // upside down at the top. It lands at 0.4 s, squashed to 0.8, and has its full height again at
  // 0.5 s.
  Motion(body,
         AnimationClip().Y({{0, 0}, {0.2f, 130}, {0.4f, 0}}).ScaleY({{0, 1}, {0.2f, -1}, {0.4f, 0.8f}, {0.5f, 1}}),
         "Ingredient_Flip");
  food.main_anim = body;
  food.OnRapidTapEvent.Wire(food, &Ingredient::TriggerRapidTap);
  food.OnFlipEvent.Wire(food, &Ingredient::TriggerFlip);
}

}  // namespace

Node BuildKitchenObject(ObjectBaseClass& kitchenObject) {
  const Node root = Node(kitchenObject.object()).Size(kSlotSize);
  Node target = root.Child("Target Prefab").Size(kSlotSize).Layer(kFlightLayer);
  kitchenObject.ghostTargetPrefab = target;
  const auto vanish = AnimationClip().Scale({{0, 1}, {0.06f, 1.08f}, {0.2f, 0}});
  // Showing has an empty clip because the events below animate the body's arrival; the panel
  // itself just shrinks the object away.
  AddPanel(target, AnimationClip(), vanish).onHideAction = UIController::OnHideAction::None;

  auto& glide = target.Add<DropGlide>();
  glide.layer = target;
  // Off until a drop, so that an object at rest is not drawn above everything else.
  glide.layer->SetEnabled(false);
  kitchenObject.OnMovedEvent.Wire(glide, &DropGlide::FromFinger);
  kitchenObject.OnRegularEvent.Wire(glide, &DropGlide::FromFinger);

  Node body = target.Child("Body");
  const auto popUp =
      AnimationClip().Scale({{0, 0.35f}, {0.13f, 1.12f}, {0.24f, 1}}).Y({{0, -30}, {0.13f, 24}, {0.24f, 0}});
  const auto change =
      AnimationClip().Scale({{0, 0.7f}, {0.12f, 1.3f}, {0.32f, 1}}).Y({{0, 0}, {0.14f, 50}, {0.32f, 0}});
  kitchenObject.OnSpawnedEvent.Wire(Motion(body, popUp));
  kitchenObject.OnTransformedEvent.Wire(Motion(body, change));
  kitchenObject.OnRecievedEvent.Wire(Motion(body, AnimationClip().Scale({{0, 0.4f}, {0.32f, 1.12f}, {0.48f, 1}})));
  kitchenObject.OnMovedEvent.Wire(Motion(body, Squash()));
  kitchenObject.OnRegularEvent.Wire(Motion(body, Shake()));
  return body;
}

Callback<> SoundAtOwnTable(ObjectBaseClass& kitchenObject, std::string_view sound) {
  // The slot is looked up when the event fires, not when this is wired, because the object may
  // have changed tables by then. Without a slot it stays silent.
  return {kitchenObject, [&kitchenObject, play = kit::Sound(sound)] {
            if (kitchenObject.slot && kitchenObject.slot->isLocalPlayers()) play();
          }};
}

void DefineObjectTemplates() { DefineTemplate("Kitchen/Ingredient", BuildIngredient); }

}  // namespace potluck::scenes
