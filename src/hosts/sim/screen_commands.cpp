/*
 * Carries out the script's commands that touch or read the selected phone's screen. A gesture
 * first aims, which lets virtual time pass until the target rests, then queues its frames on the
 * finger and settles, so the next command finds the input delivered. The checks compare texts at
 * once, and the waiting commands repeat such a look at short intervals. An empty Failure means
 * success.
 */
#include <variant>

#include "engine/ui/button.h"
#include "hosts/sim/commands.h"
#include "hosts/sim/sight.h"

namespace potluck::sim {
namespace {

constexpr double kPatience = 2;      // seconds that a player waits for a target to appear, come to rest or be uncovered
constexpr double kLongWait = 30;     // seconds
constexpr double kGlance = 0.1;      // seconds between two looks during a long wait
constexpr double kAfterInput = 0.1;  // seconds

bool Shown(const Call& call, std::string_view target) { return call.phone().running() && !FindTarget(target).empty(); }

// Something that never rests, such as a pulsing button, is pressed where it is when patience runs out.
std::optional<Vec2> Aim(const Call& call, std::string_view target) {
  std::optional<Vec2> place;
  call.simulation.WaitUntil(
      [&] {
        // The last look moves into before as the new one is stored, so it takes two looks less
        // than 2 units apart to settle. A target that moves from 100 to 101 counts as resting. One
        // that is gone at the last look leaves no place, even if it was seen earlier.
        const auto before = std::exchange(place, call.phone().running() ? PlaceOf(target) : std::nullopt);
        return before && place && Distance(*before, *place) < 2;
      },
      kPatience);
  return place;
}

Failure Missed(const Call& call, std::string_view target) {
  // The app may have stopped while Aim let time pass, and then there is no screen to ask for a
  // reason.
  return call.phone().running() ? WhyNotPressed(target) : Format("{} is not on the screen", target);
}

Failure Settle(const Call& call) {
  while (call.phone().finger.busy()) call.simulation.Step();
  // The queue is empty once the lift is handed over; this gives the game time to respond to it
  // before the next command looks.
  call.simulation.Wait(kAfterInput);
  return {};
}

Failure WaitUntilShown(const Call& call, bool shown) {
  const auto seconds = call.Number(1, kLongWait);
  if (!seconds) return call.Misused();
  // Looks before it waits, so a limit of 0 still checks once. The limit is tested at the glances:
  // 0.25 s gives up at the fourth look, after 0.3 s. An app that is not running shows nothing,
  // which satisfies a wait for absence.
  for (double waited = 0; Shown(call, call.words[0]) != shown; waited += kGlance) {
    if (waited >= *seconds) return Format("{} after {} s", shown ? "not on the screen" : "still there", *seconds);
    call.simulation.Wait(kGlance);
  }
  return {};
}

}  // namespace

Failure Tap(const Call& call) {
  const auto place = Aim(call, call.words[0]);
  if (!place) return Missed(call, call.words[0]);
  // What lies on top at that point gets the press, and it need not be the named target. A button
  // there without listeners fails the command before the finger moves, as the tap would do
  // nothing.
  const Object* hit = ObjectAt(*place);
  if (const Button* button = hit ? hit->GetComponent<Button>() : nullptr; button && !button->onClick.hasListeners()) {
    return hit->path() + " is wired to nothing";
  }
  call.phone().finger.Tap(*place);
  return Settle(call);
}

// Fingers that land and lift in the same frames, as a player's hand may, or a phone whose frame came late: each button
// hears its click in one frame, the first named first. The word `back` presses the back key after the lifts, in their
// frame.
Failure TapTogether(const Call& call) {
  std::vector<Vec2> places;
  bool back = false;
  for (const std::string& word : call.words) {
    if (word == "back") {
      back = true;
      continue;
    }
    // Aiming lets time pass, so every place is found before the first finger goes down.
    const auto place = Aim(call, word);
    if (!place) return Missed(call, word);
    places.push_back(*place);
  }
  // The back key counts as one however often it is named: one target with back is enough, but back
  // alone is not.
  if (places.size() + (back ? 1 : 0) < 2) return call.Misused();
  Phone& phone = call.phone();
  phone.moreFingers.clear();
  // The phone's own finger has id 0 and takes the first place, so the others start at 1 and sit
  // one index lower in moreFingers.
  for (int id = 1; id < Count(places); ++id) phone.moreFingers.emplace_back(id);
  // Taps are equally long, so fingers that start idle lift together, and the first one's queue
  // stands for them all.
  for (int i = 0; i < Count(places); ++i) (i == 0 ? phone.finger : phone.moreFingers[i - 1]).Tap(places[i]);
  if (back) {
    // The key comes after the lifts, and in their frame.
    while (phone.finger.framesQueued() > 1) call.simulation.Step();
    // Only the lifts are left. They are pushed by hand, with no step between them and the key,
    // which puts the key behind them in the same frame. A tap of 5 frames is stepped 4 times
    // before this.
    phone.finger.Act();
    for (Finger& more : phone.moreFingers) more.Act();
    Input::PushKey(Key::Back);
  }
  return Settle(call);
}

// One look without patience: a target that is absent now is a success, but one that is there must
// pass all of Tap's checks.
Failure TapIfShown(const Call& call) { return PlaceOf(call.words[0]) ? Tap(call) : Failure(); }

Failure Hold(const Call& call) {
  const auto seconds = call.Number(1);
  if (!seconds) return call.Misused();
  const auto place = Aim(call, call.words[0]);
  if (!place) return Missed(call, call.words[0]);
  // The seconds are those between press and lift, and Settle steps through the whole of them.
  call.phone().finger.Hold(*place, static_cast<float>(*seconds));
  return Settle(call);
}

Failure Drag(const Call& call) {
  const auto from = Aim(call, call.words[0]);
  if (!from) return Missed(call, call.words[0]);
  // The start has to come to rest, but the end only has to be shown. Its place is read after the
  // aiming, from the first match, and is not followed if it moves during the drag.
  if (!Shown(call, call.words[1])) return Missed(call, call.words[1]);
  call.phone().finger.Drag(*from, FindTarget(call.words[1]).front().rect.center());
  return Settle(call);
}

Failure Swipe(const Call& call) {
  const auto right = ParseFloat(call.words[1]), up = ParseFloat(call.words[2]);
  if (!right || !up) return call.Misused();
  const auto from = Aim(call, call.words[0]);
  if (!from) return Missed(call, call.words[0]);
  // The two numbers are an offset from where the target rests, so negative ones swipe left or
  // down.
  call.phone().finger.Drag(*from, *from + Vec2{*right, *up});
  return Settle(call);
}

Failure Type(const Call& call) {
  const std::vector<std::string> pieces = Split(Replace(call.text(), "\\n", "\n"), '\n');
  Input::PushText(pieces.front());
  Settle(call);
  // A line break, written as \n in the script, becomes the Enter key, pressed after the text has
  // settled. Only what stands before the first break is typed. The app is looked at again because
  // the text may have ended it.
  if (pieces.size() > 1 && call.phone().running()) Input::PushKey(Key::Enter);
  return Settle(call);
}

// What another phone shows at a target, or why it shows nothing there.
std::variant<std::string, Failure> TextOn(const Call& call, std::string_view phone, std::string_view target) {
  const Phone* other = call.simulation.Find(phone);
  if (!other || !other->running()) return Failure(std::string(phone) + " is not running");
  // The other phone is the current device only until this returns; the caller's next look is at
  // its own phone again.
  const Device::Scope scope(other->device());
  if (auto text = TextOf(target)) return *std::move(text);
  return Failure(Format("{} shows no text at {}", other->name, target));
}

Failure TypeFrom(const Call& call) {
  const auto text = TextOn(call, call.words[0], call.words[1]);
  // A target without text on the other phone fails the command, and nothing is typed.
  if (const auto* failure = std::get_if<Failure>(&text)) return *failure;
  Input::PushText(std::get<std::string>(text));
  return Settle(call);
}

Failure Back(const Call& call) {
  Input::PushKey(Key::Back);
  return Settle(call);
}

Failure WaitFor(const Call& call) { return WaitUntilShown(call, true); }
Failure WaitForNo(const Call& call) { return WaitUntilShown(call, false); }

Failure Expect(const Call& call) {
  const std::vector<VisibleObject> matches = FindTarget(call.words[0]);
  if (matches.empty()) return "not on the screen";
  if (call.words.size() == 1) return {};
  // The script's word keeps its double quotes, so the text is put in quotes to compare. One match
  // that says it is enough; the message quotes the first.
  const auto says = [&](const VisibleObject& match) { return Format("\"{}\"", match.text) == call.words[1]; };
  return std::ranges::any_of(matches, says) ? Failure() : Format("it says \"{}\"", matches.front().text);
}

Failure ExpectAs(const Call& call) {
  const auto text = TextOn(call, call.words[0], call.words[1]);
  if (const auto* failure = std::get_if<Failure>(&text)) return *failure;
  // Looks at this phone after the other one, with no time passing between the two, so both texts
  // belong to the same moment.
  const std::vector<VisibleObject> matches = FindTarget(call.words[1]);
  if (matches.empty()) return "not on the screen";
  const auto same = [&](const VisibleObject& match) { return match.text == std::get<std::string>(text); };
  if (std::ranges::any_of(matches, same)) return {};
  return Format("it says \"{}\", and {} \"{}\"", matches.front().text, call.words[0], std::get<std::string>(text));
}

// What another phone owns, such as a match's score, may trail there for a moment.
Failure WaitAs(const Call& call) {
  const auto seconds = call.Number(2, kLongWait);
  if (!seconds) return call.Misused();
  Failure failure = ExpectAs(call);
  // Any failure is tried again, also a phone that is not running yet. Both screens are read anew
  // each time, and the last failure is the one reported.
  for (double waited = 0; failure; waited += kGlance) {
    if (waited >= *seconds) return Format("{} after {} s", *failure, *seconds);
    call.simulation.Wait(kGlance);
    failure = ExpectAs(call);
  }
  return {};
}

Failure ExpectNo(const Call& call) {
  if (call.words.size() == 1) return Shown(call, call.words[0]) ? "it is on the screen" : Failure();
  const auto says = [&](const VisibleObject& match) { return Format("\"{}\"", match.text) == call.words[1]; };
  // With a text given, the target may be on the screen as long as no match says just that.
  return std::ranges::any_of(FindTarget(call.words[0]), says) ? Format("it says {}", call.words[1]) : Failure();
}

}  // namespace potluck::sim
