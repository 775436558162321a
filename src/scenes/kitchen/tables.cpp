#include "engine/core/screen.h"
#include "foundation/panels/panel_motion.h"
#include "kitchen/panning/accelerometer_ui.h"
#include "kitchen/table/bin.h"
#include "kitchen/table/over_heat_event.h"
#include "kitchen/table/pick_slot.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/kitchen/looks.h"

namespace potluck::scenes {
namespace {

constexpr int kRows = 2;
constexpr int kNetworkSlots = 4;
constexpr int kSoloSlots = 8;
constexpr float kFrameInset = 9;
constexpr float kFrameCorner = 44;
// Of the columns beside the two in view, a wide table shows what a phone leaves at either side of the view, out to the
// screen's edge. A wider screen shows the two columns whole in the middle of more counter: its window would otherwise
// end inside the screen, and cut a sliver out of a column there.
constexpr float kPeek = (Screen::kDesignSize.x - 2 * kSlotSize) / 2;
constexpr float kOverhang = 200;  // room above and below the slots for what pops out of them

// The slot glows red, and faster the nearer its food is to burning.
void BuildOverheat(Node root, SlotUI& slot) {
  Node warning = root.Child("Overheat").Hidden();
  warning.Box("Glow", kit::kRed, kFrameCorner).Outline(kit::kOutline, kit::kInk).Inset(kFrameInset);
  warning.Picture("Alert", "Kitchen/alert").Size(110).At(kTopRight, {-24, -24});
  auto& event = warning.Add<OverHeatEvent>();
  const auto pulse = AnimationClip()
                         .On("Glow")
                         .Alpha({{0, 0.85f}, {0.9f, 0.3f}, {1.8f, 0.85f}})
                         .On("Alert")
                         .Scale({{0, 1.15f}, {0.9f, 0.9f}, {1.8f, 1.15f}})
                         .At(0.05f, {event, &OverHeatEvent::OverheatPulse})
                         .Looping();
  Animate(warning, pulse).states[0].speedParameter = "pulseSpeed";
  slot.overHeatObjects = {warning};
  slot.overHeatEventScript = event;
}

Node BuildGrid(Node root, PlayerTable& table, int slots) {
  Node grid = root.Grid("Slots", kRows, {kSlotSize, kSlotSize});
  grid.Get<GridLayoutGroup>().constraint = GridLayoutGroup::Constraint::FixedRowCount;
  for (int i = 0; i < slots; ++i) table.slots.emplace_back(BuildSlot(grid, Format("Slot {}", i)));
  return grid;
}

// The way to one side of a wide table, at that edge of the view.
void BuildSide(Node root, AccelerometerUI& panning, int side) {
  const bool left = side == AccelerometerUI::kLeft;
  const Vec2 edge = left ? kLeft : kRight;
  const float outwards = left ? -1 : 1;

  // As wide as a finger, out from the table: on a phone the screen's edge ends it at the peek of the next column.
  constexpr float kStrip = 120;
  auto& strip = root.Child(left ? "Left Edge" : "Right Edge")
                    .Width(kStrip)
                    .At(edge, {outwards * kStrip, 0})
                    .Add<TappingEdgeArea>();
  strip.accelerometerUI = panning;
  strip.DirOfClick = side;

  Node button = kit::IconButton(root, left ? "Slide Left" : "Slide Right", left ? "back" : "next", kit::Gold);
  button.CenterAt(edge, {outwards * -10, 0}).Hidden();
  Node alert = kit::Pulse(button.Picture("Alert", "Kitchen/alert").Size(84).CenterAt(kTop, {0, 26}).Hidden());
  (left ? panning.LeftButton : panning.RightButton) = button;
  (left ? panning.leftAlert : panning.rightAlert) = alert;
}

}  // namespace

SlotUI& BuildSlot(Node parent, std::string name) {
  Node root = parent.Child(std::move(name));
  auto& slot = root.Add<SlotUI>();
  Node frame =
      root.Box("Frame", Lerp(kit::kWood, kit::kSand, 0.4f), kFrameCorner).Outline(6, kit::kInk).Inset(kFrameInset);
  frame.Box("Mat", Lerp(kit::kWood, kit::kSand, 0.8f), kFrameCorner - 12).Inset(18);
  BuildOverheat(root, slot);

  const kit::BarParts bar = kit::Bar(root, "Progress", kit::kGreen, 52);
  slot.progressBarObject = bar.frame.Width(380).Move(0, -184).Hidden();
  slot.progressBars = {bar.fill};
  slot.TapMeOff.Wire(Motion(bar.frame, Squash(0.1f)));

  Node contents = root.Child("Contents");
  slot.toolParent = contents.Child("Tool");
  slot.ingredientParent = contents.Child("Ingredient");
  slot.recipeParent = contents.Child("Order");
  slot.ParticleParent = root.Child("Effects").Size(0).Move(0, 60);
  root.Add<PointerHooks>().onDown.Wire(Motion(contents, AnimationClip().Scale({{0, 0.94f}, {0.2f, 1}})));
  return slot;
}

SlotUI& BuildPickSlot(Node parent, int index) {
  SlotUI& slot = BuildSlot(parent, Format("Pick Slot {}", index));
  slot.slotID = -1 - index;
  slot.object().AddComponent<PickSlot>();
  return slot;
}

PlayerTable& BuildLocalTable(Node parent) {
  Node root = parent.Child("Local Table");
  auto& table = root.Add<PlayerTable>();
  BuildGrid(root, table, kNetworkSlots);
  return table;
}

PlayerTable& BuildRemoteTable(Node parent, int seat) {
  Node root = parent.Child(Format("Table {}", seat)).IgnoresPointer();
  auto& table = root.Add<PlayerTable>();
  root.Box("Cloth", kit::kDeepTeal, 56).Outline(kit::kOutline, kit::kInk).Inset(-18);
  BuildGrid(root, table, kNetworkSlots);

  Node title = kit::Pill(root, "Title").HugWidth().CenterAt(kCenter);
  kit::Icon(title, "Eye", "Kitchen/eye", 72);
  table.boardTitle = kit::Body(title, "Label", Term("Kitchen/Table_Of")).OneLine();

  // It stays active while unseen: on the master, an AI chef cooks on it.
  UIController& panel = AddPanel(root, PanelMotion::Pop);
  panel.showOnAwake = false;
  panel.onHideAction = UIController::OnHideAction::None;
  panel.animator()->states[0].clip.Alpha(Curve::Constant(0));
  return table;
}

PanningTable BuildPanningTable(Node parent) {
  Node root = parent.Child("Local Table");
  auto& table = root.Add<PlayerTable>();
  const Node window = root.Child("Window").Inset({-kPeek, -kOverhang}).Clipped();
  window.Add<EachFrame>().refresh = [root, window] {
    const Rect table = root->worldRect(), screen = Screen::Canvas();
    const auto peek = [](float beside) { return beside <= kPeek + 1 ? std::max(beside, 0.0f) : 0.0f; };
    window.Inset({-peek(table.min.x - screen.min.x), -kOverhang, -peek(screen.max.x - table.max.x), -kOverhang});
  };
  Node grid = BuildGrid(window, table, kSoloSlots).Size(2 * kSlotSize).Align(kTopLeft);
  auto& panning = grid.Add<AccelerometerUI>();
  panning.Target = grid;
  panning.layout = grid;
  panning.onChanging.Wire(kit::Sound("swipe"));
  BuildSide(root, panning, AccelerometerUI::kLeft);
  BuildSide(root, panning, AccelerometerUI::kRight);
  return {table, panning};
}

Bin& BuildBin(Node parent, PlayerTable& localTable) {
  Node root = parent.Child("Bin");
  auto& bin = root.Add<Bin>();
  bin._localTable = localTable;
  root.Child("Reach").Inset({-70, 0}).BlocksPointer();  // a drop beside it counts too

  Node flash = root.Picture("Flash", "Kitchen/fx_ring").Size(200).Tint(kit::kRed).Hidden();
  bin._flashAlertOnce =
      AddPanel(flash, AnimationClip().Scale({{0, 0.4f}, {0.6f, 1.8f}}).Alpha({{0.2f, 1}, {0.6f, 0}}), AnimationClip());
  bin._flashAlertOnce->onShow.Wire(flash, &Object::SetActive, false);

  Node can = root.Child("Can");
  Motion(can, Bump(), "Pulse");
  can.Picture("Body", "Kitchen/bin").Size(160, 150).Move(0, -4);
  Node lid = can.Picture("Lid", "Kitchen/bin_lid").Size(160, 70).Move(0, 34);
  Node openLid = can.Picture("Open Lid", "Kitchen/bin_lid").Size(160, 70).Move(22, 74).Rotate(-32).Hidden();
  bin.binHover = {kit::PopIn(openLid)};
  can.Add<EachFrame>().refresh = [&bin, lid] { lid->SetActive(!bin.binOpened); };
  bin._flashAlertCont =
      kit::Pulse(root.Picture("Table Full", "Kitchen/alert").Size(70).CenterAt(kRight, {6, 24}).Hidden());
  return bin;
}

}  // namespace potluck::scenes
