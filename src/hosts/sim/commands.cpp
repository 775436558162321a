/*
 * Defines the commands of the simulation's scripts as a table of pattern, need and handler. Each
 * handler reads its arguments from a Call, acts on the simulation, the current phone or the
 * script, and returns a Failure: an empty one for success, Misused for bad arguments, or a text
 * that says what went wrong. The handlers keep no state between calls, so whatever lasts from one
 * command to the next lives in the objects that the Call leads to.
 */
#include "hosts/sim/commands.h"

#include <variant>

#include "hosts/sim/sight.h"

namespace potluck::sim {
namespace {

// "400x800" gives {400, 800}. A side that is not a number becomes 0, which the rectangle rules
// out. "400" alone would pass as both front and back, so the number of sides is checked as well.
std::optional<Vec2> ParseSize(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const auto side = [](const std::string& digits) { return static_cast<float>(ParseInt(digits).value_or(0)); };
  const Vec2 size{side(sides.front()), side(sides.back())};
  return sides.size() == 2 && Rect{{100, 100}, {8192, 8192}}.Contains(size) ? std::optional(size) : std::nullopt;
}

// The name is also that of the phone's folder.
bool IsPhoneName(std::string_view name) {
  // Letters, digits and underscores leave no room for a slash or a dot, so the name stays one
  // plain folder. The character is taken as unsigned because isalnum is undefined for negative
  // values.
  return name != "server" && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

Failure StartPhone(const Call& call) {
  const auto size = call.words.size() > 1 ? ParseSize(call.words[1]) : std::nullopt;
  // `size` is empty both when none was given and when it was malformed; the count of words tells
  // the two apart, and only the second is an error.
  if (!IsPhoneName(call.words[0]) || (call.words.size() > 1 && !size)) return call.Misused();
  call.simulation.Start(call.words[0], size);
  return {};
}

Failure Quit(const Call& call) {
  call.simulation.Quit(call.phone());
  return {};
}

Failure Kill(const Call& call) {
  call.simulation.Kill(call.phone());
  return {};
}

Failure Wipe(const Call& call) {
  // The table lets this command through for any phone, because its proper use is on a stopped one;
  // so the check for a running phone has to be made here.
  if (call.phone().running()) return call.phone().name + " is still running";
  call.simulation.Wipe(call.phone());
  return {};
}

Failure Wait(const Call& call) {
  if (!call.Number(0)) return call.Misused();
  call.simulation.Wait(*call.Number(0));
  return {};
}

Failure See(const Call& call) {
  // Prints the lines that match and succeeds even when none does; it is for looking, not for
  // checking.
  for (const std::string& line : Split(DescribeScreen(), '\n')) {
    if (!line.empty() && HasText(line, call.text())) call.script.print(line + "\n");
  }
  return {};
}

// "%phone" in the file's name stands for the current phone's, so that one tour can be shot on several.
Failure Shot(const Call& call) {
  const std::string file = Replace(call.text(), "%phone", call.phone().name);
  return call.simulation.SaveShot(call.phone(), file) ? Failure() : "cannot write the picture";
}

Failure ExpectTidy(const Call&) {
  const std::vector<std::string> faults = LookFaults();
  // All the faults go into one message, a line each after their number, so that a single run shows
  // everything there is to mend.
  if (faults.empty()) return {};
  std::string lines;
  for (const std::string& fault : faults) lines += "\n  " + fault;
  return Format("{} faults of the look:{}", faults.size(), lines);
}

Failure PrintLog(const Call& call) {
  for (const LogEntry& entry : call.phone().TakeLog()) call.script.print(Log::PlainLine(entry) + "\n");
  return {};
}

Failure ExpectLog(const Call& call) {
  const auto matches = [&](const LogEntry& entry) { return HasText(Log::PlainLine(entry), call.text()); };
  // Searches the log in place and removes nothing, so several expectations may match the same
  // entry.
  return std::ranges::any_of(call.phone().log, matches) ? Failure() : "not in the log";
}

Failure ExpectNoErrors(const Call& call) {
  // Goes through every phone, not just the current one, which is why the table asks for none. It
  // stops at the first error found and names the phone that logged it.
  for (const auto& phone : call.simulation.phones()) {
    const auto error = std::ranges::find(phone->log, LogLevel::Error, &LogEntry::level);
    if (error != phone->log.end()) return Format("{} logged {}", phone->name, Log::PlainLine(*error));
  }
  return {};
}

// The phone's own files, such as its save, "LocalBackUp": as the app last wrote them, whether it runs or not.
std::variant<std::string, Failure> FileOf(const Call& call) {
  // Only a file that cannot be read is a failure; an empty one counts as contents, and PrintFile
  // then prints a blank line.
  std::optional<std::string> contents = call.phone().storage().Read(call.words[0]);
  if (!contents) return Failure(call.phone().name + " has no file " + call.words[0]);
  return std::move(*contents);
}

Failure PrintFile(const Call& call) {
  const auto contents = FileOf(call);
  if (const auto* failure = std::get_if<Failure>(&contents)) return *failure;
  call.script.print(std::get<std::string>(contents) + "\n");
  return {};
}

Failure ExpectFile(const Call& call) {
  const auto contents = FileOf(call);
  if (const auto* failure = std::get_if<Failure>(&contents)) return *failure;
  // Cut from the raw rest of the line instead of joined from words, so the spacing inside the text
  // survives. This relies on `rest` beginning with the file's name: "LocalBackUp level 5" leaves
  // "level 5".
  const std::string_view text = Trim(std::string_view(call.rest).substr(call.words[0].size()));
  return HasText(std::get<std::string>(contents), text) ? Failure() : "not in the file";
}

Failure Net(const Call& call) {
  Link& link = *call.phone().link;
  const auto delay = call.Number(1), jitter = call.Number(2, 0);
  // The whole rest is compared, so "net cut 5" is refused. Cutting touches only its own flag: a
  // delay set before is still there after "net restore".
  if (call.rest == "cut" || call.rest == "restore") {
    link.cut = call.rest == "cut";
  } else if (call.words[0] == "delay" && delay && jitter) {
    // The script speaks in milliseconds and the link takes seconds: "net delay 200 50" sets 0.2
    // and 0.05. The jitter may be left out and is then 0.
    link.delay = *delay / 1000;
    link.jitter = *jitter / 1000;
  } else {
    return call.Misused();
  }
  return {};
}

Failure Frames(const Call& call) {
  const auto milliseconds = call.Number(0);
  // Zero is allowed; a negative time or a missing number is not.
  if (!milliseconds || *milliseconds < 0) return call.Misused();
  call.phone().SetFrameSeconds(*milliseconds / 1000);
  return {};
}

Failure Freeze(const Call& call) {
  if (!call.Number(0)) return call.Misused();
  call.phone().Freeze(*call.Number(0));
  return {};
}

Failure SkipClock(const Call& call) {
  if (!call.Number(0)) return call.Misused();
  call.simulation.SkipClock(TimeSpan::FromSeconds(*call.Number(0)));
  return {};
}

Failure Monkey(const Call& call) {
  if (!call.Number(0)) return call.Misused();
  // The simulation draws the monkey's seed, and the number in the script says for how many seconds
  // it has the phone.
  call.phone().HandTo(MakeMonkey(call.simulation.DrawSeed()), *call.Number(0));
  return {};
}

Failure Cook(const Call& call) {
  constexpr double kLongestMatch = 900;
  // Both arguments are optional: "cook" alone plays for up to 900 seconds at speed 1, "cook 60 2"
  // for up to 60 at speed 2.
  call.phone().HandTo(MakeCook(static_cast<float>(call.Number(1).value_or(1))), call.Number(0).value_or(kLongestMatch));
  return {};
}

Failure RestartServer(const Call& call) {
  call.simulation.RestartServer();
  return {};
}

Failure StopServer(const Call& call) {
  call.simulation.StopServer();
  return {};
}

// A failure inside the included file becomes the failure of this command, so it reaches the outer
// script too.
Failure Include(const Call& call) { return call.script.RunFile(call.text()); }

using enum Command::Needs;

// In a pattern, capitals stand for arguments and brackets for what may be left out. The handlers
// above use phone() without checking that there is one, so the row of any handler that does so
// must ask for AnyPhone or RunningPhone.
constexpr Command kCommands[] = {
    {"phone NAME [WxH]", Nothing, StartPhone},
    {"quit", RunningPhone, Quit},
    {"kill", RunningPhone, Kill},
    {"freeze SECONDS", RunningPhone, Freeze},
    {"wipe", AnyPhone, Wipe},

    {"wait SECONDS", Nothing, Wait},
    {"until TARGET [SECONDS]", RunningPhone, WaitFor},
    {"until-no TARGET [SECONDS]", RunningPhone, WaitForNo},
    {"until-as PHONE TARGET [SECONDS]", RunningPhone, WaitAs},

    {"tap TARGET", RunningPhone, Tap},
    {"tap-if TARGET", RunningPhone, TapIfShown},
    {"tap-together TARGET TARGET...", RunningPhone, TapTogether},
    {"hold TARGET SECONDS", RunningPhone, Hold},
    {"drag FROM TO", RunningPhone, Drag},
    {"swipe TARGET RIGHT UP", RunningPhone, Swipe},
    {"type TEXT...", RunningPhone, Type},
    {"type-from PHONE TARGET", RunningPhone, TypeFrom},
    {"back", RunningPhone, Back},
    {"cook [SECONDS] [SPEED]", RunningPhone, Cook},
    {"monkey SECONDS", RunningPhone, Monkey},

    {"see [FILTER...]", RunningPhone, See},
    {"shot FILE...", RunningPhone, Shot},
    {"log", AnyPhone, PrintLog},
    {"expect TARGET [\"TEXT\"]", RunningPhone, Expect},
    {"expect-as PHONE TARGET", RunningPhone, ExpectAs},
    {"expect-no TARGET [\"TEXT\"]", RunningPhone, ExpectNo},
    {"expect-log TEXT...", AnyPhone, ExpectLog},
    {"expect-no-errors", Nothing, ExpectNoErrors},
    {"expect-tidy", RunningPhone, ExpectTidy},
    {"file NAME", AnyPhone, PrintFile},
    {"expect-file NAME TEXT...", AnyPhone, ExpectFile},

    {"net cut|restore|delay [MS] [JITTER]", AnyPhone, Net},
    {"frames MS", AnyPhone, Frames},
    {"clock +SECONDS", Nothing, SkipClock},
    {"restart-server", Nothing, RestartServer},
    {"stop-server", Nothing, StopServer},

    {"account [JSON...]", AnyPhone, Account},
    {"expect-account TEXT...", AnyPhone, ExpectAccount},
    {"fail OPERATION", Nothing, FailOperation},
    {"answer ads|store|social OUTCOME", RunningPhone, Answer},
    {"include FILE...", Nothing, Include},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Command> Commands() { return kCommands; }

}  // namespace potluck::sim
