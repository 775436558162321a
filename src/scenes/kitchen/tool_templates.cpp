/*
 * Defines the eight kitchen tool templates, each a cooking behaviour paired with a picture, a
 * ground and a lift. Building one puts a Tool and its behaviour component on the same root, hangs
 * the common look under the kitchen object's body, and wires their events to motions and sounds.
 * What differs by kind is settled at compile time through overloads: PromptOf turns the
 * behaviour's state into a hint term that is looked up every frame, and Wire adds extra feedback.
 * The final table is where a tool is added or its look changed.
 */
#include "foundation/panels/panel_motion.h"
#include "foundation/sound/sfx_controller.h"
#include "foundation/sound/sfx_data.h"
#include "kitchen/objects/tool.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tools/tool_food_crate.h"
#include "kitchen/tools/tool_hold_release.h"
#include "kitchen/tools/tool_rapid_tap.h"
#include "kitchen/tools/tool_rhythm_tap.h"
#include "kitchen/tools/tool_tap_on_off.h"
#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_object.h"

namespace potluck::scenes {
namespace {

constexpr float kPictureSize = 420;
constexpr float kPromptHeight = -184;  // over the slot's progress bar

struct ToolLook {
  const char* picture;
  const char* ground;
  float lift;  // puts its working surface under the food
};

// What the tool wants of the player now, as a term; none when it wants nothing.

const char* PromptOf(const Tool_FoodCrate& crate) {
  // The slot is dereferenced without a check here, which relies on BuildPrompt asking only after
  // it has found a non-null slot.
  return crate.slotUI()->currentIngredient ? nullptr : "Kitchen/Tap";
}
const char* PromptOf(const Tool_RapidTap& tool) { return tool.hasWork() ? "Kitchen/Tap_Fast" : nullptr; }

// "Let go" needs both a running tick and enough progress. Reaching transformRequirement exactly
// already counts, while the same progress without ticking still reads "Hold".
const char* PromptOf(const Tool_HoldRelease& tool) {
  if (!tool.hasWork()) return nullptr;
  return tool.ticking() && tool.progress() >= tool.transformRequirement ? "Kitchen/Let_Go" : "Kitchen/Hold";
}

const char* PromptOf(const Tool_RhythmTap& tool) {
  if (!tool.hasWork()) return nullptr;
  return tool.isBurning() ? "Kitchen/Flip" : "Kitchen/Wait";
}

// The order of the tests decides the hint: burning comes before the cooking flag, so a burning
// tool says "Take out" whether or not it is still switched on.
const char* PromptOf(const Tool_TapOnOff& tool) {
  if (!tool.hasWork()) return nullptr;
  if (tool.isBurning()) return "Kitchen/Take_Out";
  if (!tool.cooking) return "Kitchen/Tap_To_Start";
  return tool.isManual() ? "Kitchen/Tap_Fast" : "Kitchen/Wait";
}

// PromptOf is picked by the static type of Function, so a new kind that matches no overload fails
// to compile instead of showing no hint.
template <class Function>
void BuildPrompt(Node root, const Function& function) {
  Node prompt =
      kit::Outlined(root, "Prompt", "", kit::kBodyText).OneLine().Size(380, 64).Move(0, kPromptHeight).Hidden();
  const Callback<> bump = Motion(prompt, Bump());
  // The refresh sits on the root, not on the prompt it hides. It runs long after this function
  // returns, so it holds the nodes by value and refers to the behaviour, which lives on the same
  // root.
  root.Add<EachFrame>().refresh = [&function, prompt, bump] {
    const SlotUI* slot = function.slotUI();
    const char* term = slot && slot->isLocalPlayers() && !slot->readOnly() ? PromptOf(function) : nullptr;
    prompt->SetActive(term != nullptr);
    // An unchanged term stops here, so the bump plays once per change and not every frame. Hiding
    // leaves the old term in the text, so a prompt that returns with the same words comes back
    // without a bump.
    if (!term || prompt.Get<Text>().term() == term) return;
    prompt.Get<Text>().SetTerm(term);
    bump();
  };
}

void BuildLevelBadge(Node root, Tool& tool) {
  Node badge = root.Child("Badge").Size(kit::kTouchSize).At(kTopLeft, {14, -14}).Hidden();
  tool.toolTipLevel = badge;
  tool.showToolTipLevel_Button = badge.Add<Button>();
  AddPanel(badge, PanelMotion::Pop);

  // "bronze" gives the picture "Kitchen/badge_bronze". Only the bronze and silver badges carry a
  // level number; the other two hold a null text, which code that writes the level has to allow
  // for.
  const auto variant = [&](const char* name, bool numbered) {
    Node picture = badge.Picture(name, Format("Kitchen/badge_{}", name)).Inset(12);
    return Tool::ToolTipLevel{picture,
                              numbered ? Ref<Text>(kit::Outlined(picture, "Level", "", kit::kBodyText)) : nullptr};
  };
  tool.toolTipLevelZero = variant("none", false);
  tool.toolTipLevelOneUp = variant("bronze", true);
  tool.toolTipLevelFifthteenUp = variant("silver", true);
  tool.toolTipLevelThirty = variant("gold", false);
}

// What one kind adds to the common look.

void Wire(ToolFuction&, Node) {}

void Wire(Tool_RhythmTap& function, Node body) {
  function.onTappingBurning.Wire(Motion(body, Shake(4)));
  // The clip starts and ends at 0, so the body comes back to its place after swinging 16 to each
  // side.
  function.onTappingTooEarly.Wire(Motion(body, AnimationClip().X({{0, 0}, {0.05f, -16}, {0.13f, 16}, {0.22f, 0}})));
  function.onTappingTooEarly.Wire(SoundAtOwnTable(function.tool(), "beat_miss"));
}

void Wire(Tool_TapOnOff& function, Node) {
  function.coolDownOnClick = 0.4f;  // a double tap must not switch it off again
  // The cooking flag is read when the event fires, not when it is wired: true plays "tool_off",
  // false plays "tool_on".
  function.onUsingTool.Wire([&function, on = SoundAtOwnTable(function.tool(), "tool_on"),
                             off = SoundAtOwnTable(function.tool(), "tool_off")] { function.cooking ? off() : on(); });
}

template <class Function>
void BuildTool(Node root, const ToolLook& look) {
  auto& tool = root.Add<Tool>();
  auto& function = root.Add<Function>();
  Node body = BuildKitchenObject(tool);
  Node pictures = body.Child("Pictures").Size(kPictureSize).Move(0, look.lift);
  tool.secondaryImage = pictures.Picture("Ground", Format("Tools/{}", look.ground));
  tool.image = pictures.Picture("Tool", Format("Tools/{}", look.picture));
  tool.sfxController = root.Add<SfxController>();
  BuildLevelBadge(root, tool);
  BuildPrompt(root, function);

  tool.StartCookingEvent.Wire(Motion(pictures, Squash(0.03f)));  // at every step: it simmers
  tool.StopCookingEvent.Wire(Motion(pictures, Squash(0.1f)));
  // Use squashes the body while cooking squashes its child "Pictures", so the two motions act on
  // different nodes when they overlap.
  function.onUsingTool.Wire(Motion(body, Squash(0.07f)));
  function.burntSound = SfxData::Named("burnt");
  function._tapAssist = TappingFinger(root, "Tap Hint", 190).Move(110, -30).Layer(kHintLayer).Hidden();
  // Kinds without an overload of their own, such as the crate, fall back to the empty one for the
  // base class.
  Wire(function, body);
}

template <class Function>
void DefineTool(const char* name, ToolLook look) {
  // The look is copied into the builder, since the parameter is gone once this returns. Its
  // strings are literals, so the copied pointers stay valid.
  DefineTemplate(name, [look](Node root) { BuildTool<Function>(root, look); });
}

}  // namespace

void DefineToolTemplates() {
  DefineTool<Tool_FoodCrate>("Tools/Crate", {"crate", "ground", 6});
  DefineTool<Tool_RapidTap>("Tools/Board", {"board", "ground", 46});
  DefineTool<Tool_RapidTap>("Tools/Sink", {"sink", "ground", 24});
  // Same look as "Tools/Sink"; only the behaviour differs, so a change of picture or lift belongs
  // in both rows.
  DefineTool<Tool_HoldRelease>("Tools/HoldSink", {"sink", "ground", 24});
  DefineTool<Tool_TapOnOff>("Tools/Pot", {"pot", "burner", 14});
  DefineTool<Tool_RhythmTap>("Tools/Pan", {"pan", "burner", 32});
  DefineTool<Tool_RhythmTap>("Tools/Grill", {"grill", "ground", 30});
  DefineTool<Tool_TapOnOff>("Tools/Oven", {"oven", "ground", 24});
}

}  // namespace potluck::scenes
