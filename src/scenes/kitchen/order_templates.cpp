/*
 * Builds an order in its three forms: the ticket with its ingredient lines, the dish in progress
 * inside a tool, and the finished dish that a tap serves. Each form adds its recipe component
 * first and passes it to BuildOrder, which gives the shared body and the way of leaving. The
 * builder then fills the component's fields with the nodes it makes and wires its hooks to
 * motions, sounds and faces. Smaller parts are templates of their own, which reach their order by
 * name or by lying beneath it.
 */
#include "foundation/data/recipe_data.h"
#include "foundation/panels/panel_motion.h"
#include "foundation/panels/ui_controller_hide_all.h"
#include "kitchen/orders/done_recipe.h"
#include "kitchen/orders/recipe_ingredient.h"
#include "kitchen/orders/step_recipe.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/tools/tool_id.h"
#include "scenes/kitchen/kitchen_object.h"

namespace potluck::scenes {
namespace {

constexpr int kFaces = 9;

// Shows the dish of the order that it is part of.
class DishIcon : public Component {
  // The dish is looked up on awaking and not followed afterwards, so the picture must already lie
  // beneath its order, and the order must have its recipeData by then. Otherwise the image stays
  // as it was built.
  void Awake() override {
    const Recipe* order = GetComponentInParent<Recipe>();
    if (order && order->recipeData) GetComponent<Image>()->sprite = order->recipeData->GetIcon();
  }
};

Node BuildOrder(Recipe& order) {
  // Leaving shrinks and fades the order within 0.16 seconds, and only then does the hide action
  // destroy it. The entrance clip is empty because BuildKitchenObject brings the ways of arriving.
  const auto leave = AnimationClip().Scale({{0, 1}, {0.16f, 0.6f}}).Alpha({{0, 1}, {0.16f, 0}});
  AddPanel(order.object(), AnimationClip(), leave).onHideAction = UIController::OnHideAction::Destory;
  return BuildKitchenObject(order);
}

// The ticket.

void BuildTicketLine(Node root) {
  auto& line = root.Width(1).Grow().Add<RecipeIngredient>();
  AddPanel(root, Bump(), AnimationClip()).showOnAwake = false;

  Node pulse = root.Picture("Pulse", "Kitchen/line_pulse").Hidden();
  Animate(pulse, AnimationClip().Scale({{0, 1}, {0.35f, 1.16f}, {0.7f, 1}}).Looping());
  line.ingredientPulse = pulse;
  root.Picture("Disc", "Kitchen/line_disc");
  line.image = root.Picture("Food").Region({0.08f, 0.08f}, {0.92f, 0.92f});
  line.overlay_image = root.Picture("Food Done").Region({0.16f, 0.16f}, {0.84f, 0.84f}).Tint(kWhite.WithAlpha(0.55f));

  // The list is indexed by ToolId, with the plain mark at 0. Tools other than the pot and the oven
  // have no picture here, so their entries stay empty.
  line.overlays.resize(kToolCount);
  line.overlays[0] = root.Picture("Done", "Kitchen/line_done");
  line.overlays[static_cast<int>(ToolId::Pot)] = root.Picture("In Pot", "Kitchen/line_done_pot");
  line.overlays[static_cast<int>(ToolId::Oven)] = root.Picture("In Oven", "Kitchen/line_done_oven");
}

// A tag that tells how many steps follow this one, with the tool that will finish the dish.
void BuildStepsLeft(Node paper, StepRecipe& ticket) {
  Node tag = paper.Child("Steps Left").Size(90, 130).Move(-134, 66).Hidden();
  ticket.skinImages = {tag.Picture("Tool").Size(90).At(kTop)};
  Node count = kit::Outlined(tag, "Count", "", kit::kBodyText, kit::kYellow).Height(54).At(kBottom);
  // Makes a listener for one fixed number of steps. The nodes are captured by value, since the
  // listener outlives this function. With 0 the tag is hidden, so its "+0" is not seen; with 2 it
  // shows "+2".
  const auto show = [tag, count](int steps) {
    return [=] {
      tag->SetActive(steps > 0);
      count.Get<Text>().text = Format("+{}", steps);
    };
  };
  ticket.NoStepsLeft.Wire(show(0));
  ticket.OneStepLeft.Wire(show(1));
  ticket.TwoStepsLeft.Wire(show(2));
}

void BuildTicket(Node root) {
  auto& ticket = root.Add<StepRecipe>();
  ticket.bonusTimeOnAddingIngredient = 10;
  Node paper = BuildOrder(ticket).Picture("Paper", "Kitchen/ticket").Size(410, 440).Rotate(2);
  ticket.TargetPrefab = ticket.ghostTargetPrefab;
  ticket.recipeNameUI = paper.Label("Name", "", kit::kSmallText, kit::kInk).OneLine().Size(350, 48).Move(0, 168);
  ticket.image = paper.Picture("Dish", "Kitchen/order").Size(170).Move(0, 64);
  ticket.timer = TimerBar(paper, 32).frame.Width(330).Move(0, -30)->GetChild(0)->GetComponent<Image>();
  ticket.ingredientImageParent = paper.Row("Lines").Size(372, 128).Move(0, -114);
  ticket.recipeIngredientPrefab = "Kitchen/TicketLine";
  BuildStepsLeft(paper, ticket);

  Node faces = paper.Child("Faces").Size(84).Move(134, 66);
  for (int face = 0; face < kFaces; ++face) {
    ticket.emojis.push_back(faces.Picture(Format("Face {}", face), MoodFace(face)));
    ticket.emojis.back()->SetActive(face == 0);
  }
  // The motion is on the holder of the faces, so it bumps whichever face is active at the time.
  const Callback<> bumpFace = Motion(faces, Bump());
  ticket.onRecipeStart.Wire(bumpFace);
  for (Hook& trigger : ticket.onTimers) trigger.Wire(bumpFace);
  const Callback<> shake = Motion(paper, Shake(5));
  // The hooks are indexed by the eighths of time left, so the paper shakes at a quarter (2), at an
  // eighth (1) and at the end (0).
  for (const int eighthsLeft : {0, 1, 2}) ticket.onTimers[eighthsLeft].Wire(shake);
  ticket.onTimers[1].Wire(SoundAtOwnTable(ticket, "hurry"));
  ticket.OnSpawnedEvent.Wire(SoundAtOwnTable(ticket, "order_new"));

  Node pulse = root.Picture("Put In", "Kitchen/fx_ring").Size(300).Tint(kit::kGreen).Hidden();
  // The ring switches itself off at the clip's last key, so it has to be activated anew for each
  // ingredient put in.
  Animate(pulse, AnimationClip()
                     .Scale({{0, 0.4f}, {0.35f, 1.6f}})
                     .Alpha({{0.1f, 1}, {0.35f, 0}})
                     .At(0.35f, {pulse, &Object::SetActive, false}));
  ticket.putInPulse = pulse;
}

// The order inside its tool.

void BuildToolOrder(Node root) {
  auto& order = root.Add<ToolRecipe>();
  Node body = BuildOrder(order);
  order.toolParent = body.Child("Tool");
  Node dish = body.Picture("Dish").Size(220).Move(0, 70);
  order.recipeThing = dish;
  order.image = dish;
  order.toolPupParent = root.Child("Pop Up").Size(150).At(kTopLeft, {22, -18});
}

void BuildToolOrderPopUp(Node root) {
  AddPanel(root.Inset(0), PanelMotion::Pop);
  root.Box("Disc", kWhite, Image::kRound).Outline(6, kit::kInk).Picture("Dish").Inset(14).Add<DishIcon>();
}

// The finished dish.

void BuildDishPicture(Node root) {
  const auto serve = AnimationClip()
                         .Y({{0, 0}, {0.1f, -14}, {0.45f, 260}})
                         .Scale({{0.1f, 1}, {0.45f, 0.5f}})
                         .Alpha({{0.25f, 1}, {0.45f, 0}});
  AddPanel(root.Inset(0), AnimationClip(), serve);
  // The bobbing is on the child because the serving clip moves the root, and two motions of one
  // node's height would fight each other.
  kit::Bob(root.Picture("Dish"), 10).Add<DishIcon>();
}

UI_Controller_Hide_All& BuildBurst(Node root, DoneRecipe& dish) {
  constexpr float kSeconds = 0.6f;
  constexpr int kSparkles = 6;

  Node burst = root.Child("Burst").Hidden();
  auto& group = burst.Add<UI_Controller_Hide_All>();
  group.showAllUI_controllerOnEnable = true;

  Node panel = burst.Child("Panel");
  AnimationClip clip;
  for (int i = 0; i < kSparkles; ++i) {
    const std::string name = Format("Sparkle {}", i);
    // Spreads the sparkles evenly, 60 degrees apart. Sparkle 0 flies to (220, 0), and sparkle 1
    // ends 110 across and about 190 along the other axis.
    const Vec2 way = Affine::From({}, 360.f * static_cast<float>(i) / kSparkles, {1, 1}).Direction({220, 0});
    panel.Picture(name, "Kitchen/fx_sparkle").Size(90);
    clip.On(name)
        .X({{0, 0}, {kSeconds, way.x}})
        .Y({{0, 0}, {kSeconds, way.y}})
        .Scale({{0, 0}, {0.2f, 1.2f}, {kSeconds, 0}});
  }
  Node score = kit::Outlined(panel, "Score", "", kit::kHugeText, kit::kYellow).OneLine();
  clip.On("Score").Scale({{0, 0}, {0.16f, 1.15f}, {0.26f, 1}}).Y({{0.2f, 0}, {kSeconds, 50}});
  // The score is read when the burst starts to show, as it need not be known yet when the template
  // is built.
  AddPanel(panel, std::move(clip), AnimationClip()).onStartShow.Wire([&dish, score] {
    score.Get<Text>().text = Format("+{}", dish.score);
  });
  return group;
}

void BuildDish(Node root) {
  auto& dish = root.Add<DoneRecipe>();
  dish.isDone = true;
  Node body = BuildOrder(dish);
  Node glow = body.Picture("Glow", "Kitchen/fx_burst").Size(420).Move(0, 16);
  // Each loop jumps from -30 degrees back to 0, which goes unseen only with a picture that repeats
  // every 30 degrees.
  Animate(glow, AnimationClip().Rotation(Curve::Straight({{0, 0}, {2, -30}})).Looping());
  dish.spawnLocation = body.Child("Plate").Size(330).Move(0, 16);

  Node tip = kit::Pill(body, "Tip").Height(76).HugWidth().Padding(10, 6, 22, 6).At(kTopRight, {-24, -24});
  Image& face = tip.Picture("Face").Size(58).Get<Image>();
  kit::Caption(tip, "Label", Term("Kitchen/Tip")).OneLine();
  dish.tipText = kit::Body(tip, "Amount").OneLine();
  // Faces count up as time runs out, hence the reversal: hook 8 shows face 0, the delighted one,
  // and hook 0 shows face 8.
  for (int k = 0; k < kFaces; ++k) dish.onTimers[k].Wire([&face, k] { face.sprite = MoodFace(kFaces - 1 - k); });

  Node prompt = kit::Pulse(kit::Outlined(body, "Prompt", Term("Kitchen/Serve")).OneLine().Size(380, 76).Move(0, -178));
  Node button = root.Child("Serve").Inset(12).OnClick(dish, &DoneRecipe::HideDoneFood);
  dish.interactButton = button;
  dish.burstAnimation = BuildBurst(root, dish);
  for (Node part : {prompt, tip}) dish.onDoneOrderClicked.Add(part, &Object::SetActive, false);
}

}  // namespace

void DefineOrderTemplates() {
  DefineTemplate("Kitchen/Ticket", BuildTicket);
  DefineTemplate("Kitchen/TicketLine", BuildTicketLine);
  DefineTemplate("Kitchen/ToolOrder", BuildToolOrder);
  DefineTemplate("Tools/RecipePopUp", BuildToolOrderPopUp);
  DefineTemplate("Kitchen/Dish", BuildDish);
  DefineTemplate("Kitchen/DishPicture", BuildDishPicture);
}

}  // namespace potluck::scenes
