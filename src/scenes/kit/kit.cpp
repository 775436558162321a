/*
 * Makes the styled pieces of the pages from a few shared shapes: Frame gives the outlined box,
 * Raised the face of buttons and ribbons, and Inlay the box of input fields and choices. Each
 * builder adds its piece under the parent and returns a node to place further, or a small struct
 * where callers need several nodes. Texts inside the pieces are children named "Label", by which
 * LabelOf finds them. The motions at the end each put a clip on a node, and some of them run on
 * unscaled time.
 */
#include "scenes/kit/kit.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace potluck::kit {
namespace {

constexpr float kCorner = 40;
constexpr float kLip = 14;                // the darker edge under a raised face
constexpr float kTwoLineSpacing = 0.85f;  // lines, for a label that wraps on a button

// Scales `inside` to the height of its own object, and gives it that object's width in its own units.
class GrowsWithRoom : public Component {
 public:
  Ref<Object> inside;
  // The height that `inside` was designed for. Update divides by it, so it must be above zero
  // before the first frame.
  float height = 0;
  // Must not be below 1, since std::clamp needs its upper bound to be no less than its lower one.
  float most = 1;

 private:
  void Update() override {
    const Vec2 room = object().size();
    // A room of 960 by 600 for a height of 500 gives the scale 1.2 and an inside of 800 by 500,
    // which fills the room exactly. The scale never goes below 1, so in a lower room the inside
    // sticks out.
    const float scale = std::clamp(room.y / height, 1.f, most);
    // Leaves the layout alone in frames where the room has not changed.
    if (inside->transform.localScale.x == scale && inside->size().x * scale == room.x) return;
    inside->transform.localScale = {scale, scale};
    Node(*inside).Size(room.x / scale, height);
  }
};

Node Frame(Node parent, std::string name, Color color, float corner) {
  return parent.Box(std::move(name), color, corner).Outline(kOutline, kInk);
}

// The shape of buttons and ribbons: a lit face on a darker edge, with a row for what it says.
Node Raised(Node parent, std::string name, Tone tone, Wording wording, float fontSize) {
  Node frame = Frame(parent, std::move(name), tone.edge, kCorner).Height(kButtonHeight);
  // The lower inset is larger by the lip, so the darker edge shows there. The corner is smaller by
  // the outline's width, so that the inner and outer curves run side by side.
  Node face = frame.Box("Face", tone.face, kCorner - kOutline).Inset(kOutline, kOutline, kOutline, kOutline + kLip);
  // Floating keeps the shine out of the row that the face becomes on the next line.
  face.Box("Shine", kWhite.WithAlpha(0.35f), Image::kRound).Floating().Inset({24, 0}).Height(13).At(kTop, {0, -9});
  face.AsRow(14).Padding({22, 4});
  // Both kinds of text have the same name, since LabelOf searches for it.
  Node label = tone.darkText ? face.Label("Label", std::move(wording), fontSize, kInk)
                             : Outlined(face, "Label", std::move(wording), fontSize);
  // A label too long for one line takes two, rather than shrinking out of reading.
  label.Get<Text>().lineSpacing = kTwoLineSpacing;
  return frame;
}

Node Inlay(Node parent, std::string name) { return Frame(parent, std::move(name), kWhite, 32).Height(kTouchSize); }

}  // namespace

Node Heading(Node parent, std::string name, Wording wording) {
  return parent.Label(std::move(name), std::move(wording), kHeadingText, kInk);
}

Node Body(Node parent, std::string name, Wording wording) {
  return parent.Label(std::move(name), std::move(wording), kBodyText, kInk);
}

Node Caption(Node parent, std::string name, Wording wording) {
  return parent.Label(std::move(name), std::move(wording), kSmallText, kSoftInk);
}

Node Outlined(Node parent, std::string name, Wording wording, float fontSize, Color color) {
  // The outline grows with the text: a size of 50 gets 2 + 4 = 6.
  return parent.Label(std::move(name), std::move(wording), fontSize, color).Outline(2 + fontSize * 0.08f, kInk);
}

Node Card(Node parent, std::string name, Color color) {
  return Frame(parent, std::move(name), color, 48).AsColumn(kGap).Padding(32).HugHeight();
}

Node Tile(Node parent, std::string name, Color color) {
  return parent.Box(std::move(name), color, 32).AsColumn(8).Padding(20);
}

Node Pill(Node parent, std::string name, Color color) {
  return Frame(parent, std::move(name), color, Image::kRound).Height(88).AsRow(12).Padding({28, 8});
}

Node PillButton(Node parent, std::string name, Color color) {
  Node pill = Pill(parent, std::move(name), color).Height(kTouchSize);
  pill.Ensure<potluck::Button>();
  return pill;
}

Node Ribbon(Node parent, std::string name, Wording wording, Tone tone) {
  return Raised(parent, std::move(name), tone, std::move(wording), kTitleText).Size(700, 150);
}

Node Icon(Node parent, std::string name, std::string_view picture, float size) {
  // "star" becomes "Icons/star", while "Ui/wall" stays as it is. An empty name stays empty, so
  // that no picture called just "Icons/" is asked for.
  const bool wholePath = picture.empty() || HasText(picture, "/");
  return parent.Picture(std::move(name), Format("{}{}", wholePath ? "" : "Icons/", picture)).Size(size);
}

Node Button(Node parent, std::string name, Tone tone, Wording wording, float fontSize) {
  Node button = Raised(parent, std::move(name), tone, std::move(wording), fontSize);
  button.Add<potluck::Button>();
  // Only a row stretches its buttons, each from the same width of 1, so that long and short labels
  // get equal shares. The parent must be a row before the button is added; a later change has no
  // effect here.
  const auto* group = parent->GetComponent<LinearLayoutGroup>();
  if (group && group->direction() == kAxisX) button.Width(1).Grow();
  return button;
}

Node IconButton(Node parent, std::string name, std::string_view icon, Tone tone) {
  Node button = Frame(parent, std::move(name), tone.face, Image::kRound).Size(kTouchSize);
  button.Add<potluck::Button>();
  // The icon is set as a share of the button, 62 percent each way, so it follows a later Size: on
  // a button of 140 it is about 87 wide.
  Icon(button, "Icon", icon).Region({0.19f, 0.19f}, {0.81f, 0.81f});
  return button;
}

// The node must have a descendant called "Label", since the result is not tested.
Node LabelOf(Node buttonOrRibbon) { return *buttonOrRibbon->FindDescendant("Label"); }

Node WithIcon(Node button, std::string_view icon) {
  Node label = LabelOf(button);
  // The icon is added last and then takes the label's place among its siblings, which moves the
  // label one further. Its size follows the label's font.
  Icon(label.Parent(), "Icon", icon, label.Get<Text>().fontSize * 1.3f)->SetSiblingIndex(label->siblingIndex());
  return button;
}

BarParts Bar(Node parent, std::string name, Color color, float height) {
  Node frame = Frame(parent, std::move(name), kGroove, Image::kRound).Height(height);
  // The bar starts empty. The fill reaches one unit into the outline, so that no groove shows
  // between them.
  return {frame, frame.Box("Fill", color, Image::kRound).Inset(kOutline - 1).Filled(Image::Fill::Rightward, 0)};
}

CounterParts Counter(Node parent, std::string name, std::string_view icon) {
  Node frame = Pill(parent, std::move(name)).Padding(14, 8, 28, 8);
  Node picture = Icon(frame, "Icon", icon, 66);
  // The amount takes the rest of the pill and keeps to the right, so the icon stays put as the
  // number changes.
  return {frame, picture, Body(frame, "Amount", "0").OneLine().Grow().Align(kRight)};
}

Node Badge(Node parent, std::string name) {
  Node badge = parent.Box(std::move(name), kRed, Image::kRound).Outline(5, kInk).Floating().Size(52);
  // The chain ends at the label, so the result is not kept; `badge` is still the dot that gets the
  // pulse.
  badge.CenterAt(kTopRight, {-16, -16}).Label("Label", "", 30).OneLine();
  return Pulse(badge);
}

std::vector<Tab> Tabs(Node parent, std::string name, const std::vector<std::pair<std::string, Wording>>& tabs) {
  Node row = parent.Row(std::move(name), 12).Height(kTouchSize);
  std::vector<Tab> made;
  for (const auto& [tabName, wording] : tabs) {
    Node button = Frame(row, tabName, kStone, 32).Width(1).Grow();
    made.push_back({button, Frame(button, "Selected", kYellow, 32)});
    // The size is 1 only just after the first tab is added, so that one starts out chosen.
    made.back().selected->SetActive(made.size() == 1);
    Body(button, "Label", wording).OneLine().Inset({18, 8});
  }
  // Runs once all tabs exist, since a tap on one has to set the mark of each: three tabs get nine
  // listeners. Whether a mark goes on or off is settled here, so the listeners don't depend on the
  // vector after it is returned.
  for (const Tab& tapped : made) {
    for (const Tab& tab : made) tapped.button.OnClick(tab.selected, &Object::SetActive, &tab == &tapped);
  }
  return made;
}

Node Switch(Node parent, std::string name) {
  Node area = parent.Child(std::move(name)).Size(180, kTouchSize);
  const auto position = [&](const char* state, Color color, Vec2 side) {
    Node track = Frame(area, state, color, Image::kRound).Inset({0, 14});
    Frame(track, "Knob", kCream, Image::kRound).Size(92).At(side);
    return track;
  };
  Toggle& toggle = area.Add<Toggle>();
  toggle.offMark = position("Off", kStone, kLeft);
  // The two tracks lie on the same spot, and the one for "On" starts hidden, so a new switch looks
  // off.
  toggle.onMark = position("On", kGreen, kRight).Hidden();
  return area;
}

Node Field(Node parent, std::string name, Wording placeholder) {
  Node box = Inlay(parent, std::move(name));
  InputField& field = box.Add<InputField>();
  // The hint and the typed text have equal insets, so they start at the same left edge.
  field.placeholder = Body(box, "Placeholder", std::move(placeholder)).Tint(kStone).OneLine().Inset({32, 8});
  field.label = Heading(box, "Label").PlainText().OneLine().Inset({32, 8});
  return box;
}

Node Choice(Node parent, std::string name) {
  Node box = Inlay(parent, std::move(name));
  // The wide right inset keeps the text clear of the arrow.
  box.Add<Dropdown>().caption = Body(box, "Label").OneLine().Align(kLeft).Inset(32, 8, 100, 8);
  // The picture points sideways and is turned to point down. The pivot moves to the center first,
  // or the turn would swing it around its right edge.
  Icon(box, "Arrow", "next", 52).At(kRight, {-32, 0}).Pivot(kCenter).Rotate(-90);
  return box;
}

Node Spinner(Node parent, std::string name, float size) {
  Node spinner = Icon(parent, std::move(name), "spinner", size);
  // One turn a second, on unscaled time, so that it goes on turning while the game is paused.
  Animate(spinner, AnimationClip().Rotation(Curve::Straight({{0, 0}, {1, -360}})).Looping()).unscaledTime = true;
  return spinner;
}

Node Roomy(Node parent, std::string name, float height, float most) {
  const Node room = parent.Child(std::move(name)).Height(height).Grow();
  // This width is only a start: GrowsWithRoom sets it again whenever the room's size changes.
  const Node inside = room.Child("Inside").Size(room->size().x, height).CenterAt(kCenter);
  auto& grows = room.Add<GrowsWithRoom>();
  grows.inside = inside;
  grows.height = height;
  grows.most = most;
  return inside;
}

Node Wall(Node parent) {
  Node wall = parent.Box("Wall", kTeal).Floating().BlocksPointer();
  wall.Picture("Tiles", "Ui/wall", Image::Fit::Tiled);
  return wall;
}

Node Rays(Node parent) {
  Node ground = parent.Box("Rays", kDeepTeal).Floating().BlocksPointer().Clipped();
  // Drawn small and scaled up: it only has to cover the screen's diagonal, and its edges are soft.
  Node burst = ground.Picture("Burst", "Ui/rays").Size(1200).CenterAt({0.5f, 0.6f}).Scale(3);
  // The loop jumps back by 30 degrees every 6 seconds, which stays unseen only with a picture that
  // looks the same after such a turn.
  Animate(burst, AnimationClip().Rotation(Curve::Straight({{0, 0}, {6, -30}})).Looping());
  return ground;
}

Node Shade(Node parent) { return parent.Box("Shade", kShade).Floating().BlocksPointer(); }

Node Awning(Node parent) { return parent.Picture("Awning", "Ui/awning", Image::Fit::Tiled).Floating().Height(130); }

Node PopIn(Node node, float delay) {
  // With a delay of 0.15 the node starts to grow at 0.15 seconds, is slightly too large at 0.31
  // and rests at its own size from 0.41.
  const auto clip = AnimationClip().Scale({{delay, 0}, {delay + 0.16f, 1.08f}, {delay + 0.26f, 1}});
  Animate(node, clip).unscaledTime = true;
  return node;
}

Node Pulse(Node node) {
  // The first and last keys are equal, so the loop has no jump.
  Animate(node, AnimationClip().Scale({{0, 1}, {0.5f, 1.08f}, {1, 1}}).Looping());
  return node;
}

Node Bob(Node node, float height) {
  Animate(node, AnimationClip().Y({{0, 0}, {0.9f, height}, {1.8f, 0}}).Looping());
  return node;
}

}  // namespace potluck::kit
