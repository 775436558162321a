/*
 * Builds the tutorial match: three places on one table, a chef with a speech bubble, and one
 * lesson for each step of the controller. The order of kLessons gives the step numbers that the
 * chop constants refer to. BuildLessons turns a lesson into a text, a pointer and a step at the
 * same index in three of the controller's lists, so that the step's event can show its own pair
 * and hide the others. Slots, lessons and results are all built around that one controller.
 */
#include <array>

#include "foundation/reveal/ui_turn_on_delay_order.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "match/controllers/game_controller_tutorial.h"
#include "scenes/economy/avatar.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/match/match_scenes.h"
#include "scenes/match/match_screen.h"
#include "scenes/results/results_pages.h"

namespace potluck::scenes {
namespace {

// The values from kCrate on index kPlaces and equal the slot ids. kNowhere lies outside the array,
// so it has to be tested before a lookup.
enum Place { kNowhere = -1, kCrate, kBoard, kOrder };

// From the middle of the table.
constexpr std::array<Vec2, 3> kPlaces = {
    {{-kSlotSize / 2, kSlotSize / 2}, {kSlotSize / 2, kSlotSize / 2}, {0, -kSlotSize / 2}}};

constexpr int kChops = 5;

// What the head chef says at a step, and what the finger shows: a tap on `from`, or a drag from there to `to`.
struct Lesson {
  const char* note;
  Place from = kNowhere;
  Place to = kNowhere;
};
constexpr Lesson kLessons[] = {
    {"Tap_Crate", kCrate},
    {"Drag_To_Board", kCrate, kBoard},
    {"Chop", kBoard},
    {"Keep_Chopping", kBoard},
    {"Drag_To_Order", kBoard, kOrder},
    {"Serve", kOrder},
    {"Served"},
    {"Second_Order", kCrate},
    {"Board_Again", kCrate, kBoard},
    {"Chop_Again", kBoard},
    {"Add_Salmon", kBoard, kOrder},
    {"Find_Rice", kCrate},
    {"Tap_Again", kCrate},
    {"Add_Rice", kCrate, kOrder},
    {"Serve_Again", kOrder},
    {"Well_Done"},
    {"Finished"},
};
// Indexes into kLessons, counted from zero: 2 is Chop and 9 is Chop_Again, while 4 and 10 below
// are the drags that follow them. A lesson added or removed before them shifts these numbers.
constexpr int kChopBeginSteps[] = {2, 9};
constexpr int kChopTapStep = 3;  // comes again at every tap
constexpr int kChopEndSteps[] = {4, 10};

PlayerTable& BuildThreeSlots(const MatchScreen& screen, GameControllerTutorial& controller) {
  const Node view = MatchScreen::TableView(screen.table);
  auto& table = view.Add<PlayerTable>();
  for (int id = 0; id < Count(kPlaces); ++id) {
    const Node frame = kit::PopIn(view.Child("Place").Size(kSlotSize).CenterAt(kCenter, kPlaces[id]));
    SlotUI& slot = BuildSlot(frame, Format("Local Slot {}", id));
    slot.slotID = id;
    slot.isLocal = true;
    table.slots.emplace_back(slot);
    controller.slots.push_back(frame);
  }
  return table;
}

// Gives the speech bubble.
Node BuildHeadChef(const MatchScreen& screen) {
  const Node stage = screen.wall.Child("HeadChef").Size(1040, 480).At(kBottom);
  BuildAvatar(stage, "Chef", 470, AvatarImageController::Type::lobby).At(kBottomLeft);
  const Node bubble =
      stage.Box("Speech", kWhite, 48).Outline(kit::kOutline, kit::kInk).Size(670, 380).At(kRight, {-16, 20});
  bubble.Picture("Tail", "Kitchen/bubble_tail").Size(84, 70).CenterAt(kLeft, {-24, -70}).Rotate(-90);
  return bubble;
}

Node BuildFinger(Node parent, const Lesson& lesson) {
  const Node pointer = parent.Child(lesson.note).Hidden();
  // Lessons without a place, such as Served, still get an empty pointer, which keeps
  // directionLines in step with texts.
  if (lesson.from == kNowhere) return pointer;

  const Vec2 from = kPlaces[lesson.from];
  const Node tip = pointer.Child("Tip").Size(0).Move(from.x, from.y);
  tip.Picture("Ring", "Kitchen/fx_ring").Size(200).Move(50, -30);
  tip.Picture("Finger", "Kitchen/finger").Size(190).Move(62, -110);
  if (lesson.to == kNowhere) {
    Animate(tip, AnimationClip()
                     .On("Finger")
                     .Y({{0, -30}, {0.25f, 0}, {0.7f, -30}})
                     .On("Ring")
                     .Scale({{0.2f, 0.3f}, {0.7f, 1.2f}})
                     .Alpha({{0, 0}, {0.25f, 1}, {0.7f, 0}})
                     .Looping());
    return pointer;
  }

  constexpr int kDots = 4;
  const Vec2 way = kPlaces[lesson.to] - from;
  for (int dot = 0; dot < kDots; ++dot) {
    // The four fractions are 0, 1/3, 2/3 and 1, so the dots stand at about 0.28, 0.41, 0.53 and
    // 0.66 of the way, short of the arrow head at 0.76. The cast prevents a whole-number division.
    const Vec2 place = from + way * Lerp(0.28f, 0.66f, static_cast<float>(dot) / (kDots - 1));
    pointer.Box("Dot", kWhite, Image::kRound).Outline(5, kit::kInk).Size(32).Move(place.x, place.y);
  }
  const Vec2 end = from + way * 0.76f;
  // The turn is the way's angle in degrees less 90: from crate to board the way is level, atan2
  // gives 0 and the head turns by -90.
  pointer.Picture("Head", "Kitchen/arrow_head")
      .Size(80, 72)
      .Move(end.x, end.y)
      .Rotate(std::atan2(way.y, way.x) / kRadiansPerDegree - 90);
  // The tip was made before the dots and the head, so it moves to the end to be drawn over them.
  tip->SetAsLastSibling();
  Animate(tip, AnimationClip()
                   .X({{0.35f, 0}, {1.2f, way.x}})
                   .Y({{0.35f, 0}, {1.2f, way.y}})
                   .Alpha({{0, 0}, {0.2f, 1}, {1.4f, 1}, {1.7f, 0}})
                   .On("Ring")
                   .Scale(Curve::Constant(0.5f))
                   .Looping());
  return pointer;
}

// A dot for each tap that the salmon still needs.
UI_TurnOnDelayOrder_Tutorial& BuildChopMarkers(Node parent) {
  const Node row = parent.Child("Chops").Size(0).Move(kPlaces[kBoard].x, kPlaces[kBoard].y + 180);
  auto& markers = row.Add<UI_TurnOnDelayOrder_Tutorial>();
  for (int chop = 0; chop < kChops; ++chop) {
    const Node dot = row.Box("Dot", kit::kYellow, Image::kRound).Outline(5, kit::kInk).Size(48);
    // Five dots give -2 to 2, thus x from -128 to 128 around the board's middle. An even count
    // would sit off centre.
    const int fromMiddle = chop - kChops / 2;
    markers.gameObjects.push_back(kit::PopIn(dot.Move(64 * static_cast<float>(fromMiddle), 0)).Hidden());
  }
  return markers;
}

void BuildLessons(const MatchScreen& screen, GameControllerTutorial& controller) {
  const Node bubble = BuildHeadChef(screen);
  const Node overTable = MatchScreen::TableView(screen.guidance);
  UI_TurnOnDelayOrder_Tutorial& chops = BuildChopMarkers(overTable);
  controller.clickMe = {chops};

  for (const Lesson& lesson : kLessons) {
    const Node text = kit::Heading(bubble, lesson.note, Term(Format("Tutorial/{}", lesson.note))).Inset(40);
    controller.texts.push_back(kit::PopIn(text).Hidden());
    controller.directionLines.push_back(BuildFinger(overTable, lesson));
    // Read before the push, so it is the index of the step about to be added. The event keeps it
    // by value but counts the texts when it runs, so lessons added after this one are hidden too.
    const int step = Count(controller.steps);
    controller.steps.push_back({.note = lesson.note});
    controller.steps.back().stepEvent.Wire(controller, [&controller, step] {
      for (int each = 0; each < Count(controller.texts); ++each) {
        controller.texts[each]->SetActive(each == step);
        controller.directionLines[each]->SetActive(each == step);
      }
    });
  }
  // These reach into the steps by number, so they come after the loop that fills the list. One row
  // of dots serves both rounds of chopping.
  for (int step : kChopBeginSteps)
    controller.steps[step].stepEvent.Wire(chops, &UI_TurnOnDelayOrder::ShowUpEverythingWithDelay);
  for (int step : kChopEndSteps) controller.steps[step].stepEvent.Wire(chops, &UI_TurnOnDelayOrder::HideEverything);
  controller.steps[kChopTapStep].stepEvent.Wire(chops, &UI_TurnOnDelayOrder_Tutorial::HideSomeWithDelay, 1);
}

}  // namespace

// There is no bin: a player who binned the salmon while the crate is shut could never go on.
void BuildTutorialScene(Node root) {
  const MatchScreen screen(root);
  auto& controller = root.Child("Controller").Add<GameControllerTutorial>();
  screen.board.playerTables[0] = screen.board.localTable = BuildThreeSlots(screen, controller);
  WireKitchenEvents(screen.events, nullptr);
  BuildLessons(screen, controller);
  BuildTutorialResults(screen, controller);
}

}  // namespace potluck::scenes
