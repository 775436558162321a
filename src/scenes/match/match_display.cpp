// The top bar of a match against the clock, and what is announced over the kitchen.
#include "foundation/panels/panel_motion.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/table/player_table.h"
#include "match/display/information_panel.h"
#include "scenes/kit/pages.h"
#include "scenes/match/match_screen.h"

namespace potluck::scenes {
namespace {

constexpr float kPlateHeight = 116;
constexpr int kHurrySecond = 30;
constexpr int kTickingSeconds = 10;

// `left` is the distance from the bar's left edge. The clock covers 24 to 254, the score 270 to
// 730 and the orders 746 to 920, with gaps of 16, so a change of one width means moving the plates
// to its right.
Node Plate(Node parent, std::string name, float width, float left) {
  return parent.Box(std::move(name), kit::kCream, 36)
      .Outline(kit::kOutline, kit::kInk)
      .Size(width, kPlateHeight)
      .At(kLeft, {left, 0});
}

// Gives the listener that makes it beat once.
Callback<> Beat(Node node) {
  // Each call adds an Animator to the node, so call it once for a node and share the callback, as
  // the clock does for its ten ticks.
  Animator& animator = node.Add<Animator>();
  const AnimationClip beat = AnimationClip().Scale({{0, 1}, {0.1f, 1.2f}, {0.35f, 1}});
  // The trigger plays the clip, which swells to 1.2 and is back at 1 after 0.35, and then the
  // state returns to Idle, ready for the next trigger.
  animator.states = {{.name = "Idle"}, {.name = "Beat", .clip = beat, .trigger = "Beat", .next = "Idle"}};
  return {animator, [&animator] { animator.SetTrigger("Beat"); }};
}

// The panel gets one label for each digit, so the width of the clock stays the same while the
// digits change. The colon never changes and is not kept.
void BuildClock(Node parent, InformationPanel& panel, LevelEvents& events) {
  const Node clock = Plate(parent, "Clock", 230, 24);
  const Node digits = clock.Row("Digits").Inset(0, 4, 0, 30);
  const auto digit = [&](const char* name, const char* text, float width) {
    return digits.Label(name, text, kit::kTitleText, kit::kInk).Width(width);
  };
  panel.Minutetext = digit("Minutes", "0", 50);
  digit("Colon", ":", 22);
  panel.Seconds2Text = digit("Tens", "0", 50);
  panel.Seconds1Text = digit("Units", "0", 50);
  const kit::BarParts time = kit::Bar(clock, "Time", kit::kGreen, 22);
  time.frame.Width(180).At(kBottom, {0, 12});
  panel.TimeFill = time.fill;

  const Callback<> beat = Beat(clock);
  // Adds one event for each second from 10 down to 1. `tick` refers into the list, so it is used
  // only before the next emplace_back, which may move the elements.
  for (int second = kTickingSeconds; second > 0; --second) {
    Hook& tick = events.OnSecLeftEvents.emplace_back(LevelEvents::SecEvent{.sec = second}).Event;
    tick.Wire(kit::Sound("tick"));
    tick.Wire(beat);
    // Set at every tick and not just at the first, so the red does not depend on the event of
    // second 10 having fired. The node is captured by value, as `panel.TimeFill` may be read only
    // while building.
    tick.Wire([fill = panel.TimeFill] { fill->color = kit::kRed; });
  }
}

// Three places: the amber stars cover the gold ones, and the purple ones those.
void BuildStars(Node parent, InformationPanel& panel) {
  constexpr float kStar = 92;
  // Three stars of 92 make 276, which from 16 reaches 292. The points begin at 460 - 14 - 150 =
  // 296, so there is no room here for larger stars.
  const Node places = parent.Child("Stars").Size(3 * kStar, kStar).At(kLeft, {16, 2});
  const auto star = [&](const char* name, const char* icon, int place) {
    // Place 0, 1 and 2 lie at -92, 0 and 92 from the middle, and the names count from 1, as in
    // "Gold1".
    return kit::Icon(places, Format("{}{}", name, place + 1), icon, kStar)
        .CenterAt(kCenter, {kStar * static_cast<float>(place - 1), 0});
  };
  // The empty places come first, so that they lie under the earned stars. They are not given to
  // the panel.
  for (int place = 0; place < 3; ++place) star("Place", "star_empty", place);
  for (const auto& [name, icon] : {std::pair{"Gold", "star"}, {"Amber", "star_amber"}, {"Purple", "star_purple"}}) {
    for (int place = 0; place < 3; ++place) {
      const Node earned = kit::PopIn(star(name, icon, place)).Hidden();
      kit::SoundOnEnable(earned, "star");
      // The order matters to whoever reads the list by index: gold is 0 to 2, amber 3 to 5, purple
      // 6 to 8. The second amber star, for example, is 1 * 3 + 1 = 4.
      panel.stars.push_back(earned);
    }
  }
}

Node BuildScoreRow(const MatchScreen& screen, InformationPanel& panel) {
  const Node row = screen.topBar.Child("Playing");
  BuildClock(row, panel, screen.events);

  const Node score = Plate(row, "Score", 460, 270);
  BuildStars(score, panel);
  const Node points = kit::Heading(score, "Points", "0").OneLine().Size(150, kPlateHeight).At(kRight, {-14, 0});
  // The local table must already be set. FurnishKitchen does that, so the scenes call it before
  // BuildMatchDisplay.
  screen.board.localTable->scoreUI = points;
  screen.board.localTable->onChangedScore.Wire(Beat(points));

  const Node orders = Plate(row, "Orders", 174, 746);
  kit::Icon(orders, "Icon", "Kitchen/emoji_order_done", 76).At(kLeft, {14, 0});
  panel.orderCountText = kit::Heading(orders, "Count", "0").OneLine().Inset(90, 0, 12, 0);
  return row;
}

// A word that jumps out over the kitchen and fades. Gives the listener that shows it.
Callback<> Announcement(const MatchScreen& screen, std::string name, Wording wording, const char* sound, float fontSize,
                        float height) {
  // The label begins hidden and is tilted by 4 degrees. `height` is measured from the middle of
  // the screen, upwards.
  const Node label = kit::Outlined(screen.effects, std::move(name), std::move(wording), fontSize, kit::kYellow);
  label.OneLine().Size(1000, 300).CenterAt(kCenter, {0, height}).Rotate(4).Hidden();
  // The word grows from 0.2 past its full size and settles at 0.3, then stands until the clip ends
  // at 0.9. The second clip fades it out while it rises by 60.
  UIController& panel = AddPanel(label, AnimationClip().Scale({{0, 0.2f}, {0.15f, 1.2f}, {0.3f, 1}}).Lasting(0.9f),
                                 AnimationClip().Alpha({{0, 1}, {0.25f, 0}}).Y({{0, 0}, {0.25f, 60}}));
  // Showing leads on to hiding, so the one call of Show in the returned listener is enough and
  // nobody has to dismiss the word.
  panel.onShow.Wire(panel, &UIController::Hide);
  kit::SoundOnEnable(label, sound);
  return {panel, &UIController::Show};
}

void BuildAnnouncements(const MatchScreen& screen) {
  constexpr float kOverTable = -200;
  constexpr float kOverWall = 700;  // where it hides no food
  constexpr float kLoud = 1.4f * kit::kHugeText;
  LevelEvents& events = screen.events;
  events.OnGameStartEvent.Wire(Announcement(screen, "Go", Term("Game/Go"), "go", kLoud, kOverTable));
  events.OnTimeOutEvent.Wire(Announcement(screen, "TimeUp", Term("Game/Time_Up"), "time_up", kLoud, kOverTable));
  events.OnHalfTimeEvent.Wire(
      Announcement(screen, "HalfTime", Term("Game/Half_Time"), "countdown", kit::kTitleText, kOverWall));
  // Goes into the same list as the ticks of the clock, as an entry of its own for second 30.
  events.OnSecLeftEvents.emplace_back(LevelEvents::SecEvent{.sec = kHurrySecond})
      .Event.Wire(Announcement(screen, "Hurry", Term("Game/Hurry"), "hurry", kit::kTitleText, kOverWall));
}

// The strip is centred 30 below the lower edge of the top bar and is as wide as its words. All
// strips have this same place, so two shown together would cover each other.
Node HintStrip(const MatchScreen& screen, std::string name, Wording wording, Color color) {
  const Node strip = kit::Pill(screen.topBar, std::move(name), color).Height(72).HugWidth().CenterAt(kBottom, {0, -30});
  kit::Caption(strip, "Label", std::move(wording)).Tint(kit::kInk);
  return kit::PopIn(strip).Hidden();
}

// The strips stay hidden until they are activated through these fields of the panel.
void BuildActionHints(const MatchScreen& screen, InformationPanel& panel) {
  panel.actionPeeking = HintStrip(screen, "Peeking", Term("Game/Action_Peeking"), kit::kBlue);
  panel.actionSending = HintStrip(screen, "Sending", Term("Game/Action_Sending"), kit::kGreen);
  panel.actionInvalid = HintStrip(screen, "Invalid", Term("Game/Action_Invalid"), kit::kAmber);
  panel.actionBin = HintStrip(screen, "Binning", Term("Game/Action_Bin"), kit::kStone);
}

// Asks again for the confirmation that the Ready button in the warm-up row gives. Both run the
// same `confirm`, while "NotYet" only closes the page.
void BuildReadyUpPage(const MatchScreen& screen, GameControllerBase& controller, const Callback<>& confirm) {
  auto dialog = kit::Dialog(screen.dialogs, "ReadyUp", Term("Game/Ready_Up_Title"), kit::Primary);
  kit::Body(dialog.body, "Text", Term("Game/Ready_Up_Text"));
  const Node buttons = dialog.body.Row("Buttons", kit::kGap);
  kit::Button(buttons, "NotYet", kit::Quiet, Term("Game/Not_Yet")).OnClick(dialog.page, &UI_PageBase::ClosePage);
  kit::Button(buttons, "Ready", kit::Primary, Term("Game/Ready"))
      .OnClick(confirm)
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
  controller.readyUpPage = dialog.page;
  // An unanswered question closes when the match proper begins.
  screen.events.OnDefaultEnable.Wire(dialog.page, &UI_PageBase::ClosePage);
}

// It has the place of the clock and the score until they run.
Node BuildWarmUpRow(const MatchScreen& screen, GameControllerBase& controller, Node hint) {
  const Node row = screen.topBar.Child("WarmUp");
  kit::Heading(Plate(row, "Phase", 330, 24), "Label", Term("Game/Warm_Up")).OneLine().Inset({24, 0});

  // Holds the Ready button and the "Waiting" plate in one place, of which only one is visible:
  // `confirm` swaps them. The whole group is hidden at first and listed in `delayShow`.
  const Node controls = row.Child("Controls").Size(540, kit::kButtonHeight).At(kLeft, {380, 0}).Hidden();
  screen.ui.delayShow.push_back(controls);
  const Node waiting = Plate(controls, "Waiting", 540, 0).AsRow(kit::kGap).Padding({28, 0}).Hidden();
  kit::Body(waiting, "Label", Term("Game/Waiting_For_Chefs")).OneLine().Grow();
  screen.ui.howManyReadyPrep.push_back(kit::Heading(waiting, "Count"));
  const Node ready =
      kit::Pulse(kit::WithIcon(kit::Button(controls, "Ready", kit::Primary, Term("Game/Ready")), "check"));

  // Captures the UI_container component and copies of the nodes, but not `screen`, which is a
  // local of the scene's builder and gone when the button is pressed. The button, the hint and the
  // plate change before WarmUpReady is called.
  const Callback<> confirm{screen.ui, [&ui = screen.ui, ready, waiting, hint] {
                             ready->SetActive(false);
                             hint->SetActive(false);
                             waiting->SetActive(true);
                             ui.WarmUpReady();
                           }};
  ready.OnClick(confirm);
  BuildReadyUpPage(screen, controller, confirm);
  return row;
}

}  // namespace

// Builds two rows in the same part of the top bar, the warm-up visible and the score hidden, and
// lets OnDefaultEnable swap them.
Node BuildMatchDisplay(const MatchScreen& screen, GameControllerBase& controller) {
  auto& panel = screen.topBar.Add<InformationPanel>();
  const Node playing = BuildScoreRow(screen, panel).Hidden();
  // Made before the warm-up row, because `confirm` has to hide it, and then moved into that row,
  // so that it disappears with the row when the clock starts.
  const Node hint = HintStrip(screen, "ReadyHint", Term("Game/Warm_Up_Hint"), kit::kYellow);
  const Node warmUp = BuildWarmUpRow(screen, controller, hint);
  hint->SetParent(warmUp);
  BuildActionHints(screen, panel);
  BuildAnnouncements(screen);

  // This hook follows the start of the clock, also for a player who comes back into a running match.
  LevelEvents& events = screen.events;
  events.OnDefaultEnable.Wire(warmUp, &Object::SetActive, false);
  events.OnDefaultEnable.Wire(playing, &Object::SetActive, true);
  events.OnDefaultEnable.Wire(events, &LevelEvents::Main);
  // A player who rejoins gets the controls listed in `delayShow` through this event.
  events.OnGameRejoinEvent.Wire(screen.ui, &UI_container::SetDelayedShown, true);
  return hint;
}

}  // namespace potluck::scenes
