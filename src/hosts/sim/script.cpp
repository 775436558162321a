/*
 * Runs script text: each line is split into words, its first word is looked up among the commands,
 * and the rest is checked against the command's usage and the phone it needs before it runs. Files
 * go through the same path line by line, and may run further files while they are open. The first
 * failure stops the text and travels outwards, gaining the source and line number at each level.
 */
#include "hosts/sim/script.h"

#include <ranges>

#include "hosts/native/disk.h"
#include "hosts/sim/sight.h"

namespace potluck::sim {
namespace {

// Splits at blanks outside quotes, and ends at a '#' that begins a word. `line` is cut to what was used.
std::vector<std::string> TakeWords(std::string_view& line) {
  std::vector<std::string> words;
  bool quoted = false, inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (!inWord && line[i] == '#') {
      line = Trim(line.substr(0, i));
      break;
    }
    // Single quotes count only where a word begins and a closing one follows; otherwise the mark
    // is an ordinary character. They are dropped, so 'Big Pot' gives the one word Big Pot.
    if (const size_t end = line.find('\'', i + 1); !inWord && line[i] == '\'' && end != line.npos) {
      words.emplace_back(line.substr(i + 1, end - i - 1));  // a name with spaces
      i = end;
      continue;
    }
    quoted ^= line[i] == '"';
    // Double quotes stay in the word, and blanks between them do not end it: "a b" is one word of
    // five characters.
    const bool wasInWord = std::exchange(inWord, quoted || (line[i] != ' ' && line[i] != '\t'));
    if (inWord && !wasInWord) words.emplace_back();
    if (inWord) words.back() += line[i];
  }
  return words;
}

std::string_view NameOf(const Command& command) { return command.usage.substr(0, command.usage.find(' ')); }

bool Fits(std::string_view usage, int argumentCount) {
  // The usage line is the rule: each blank stands for one argument and each '[' for one that may
  // be left out. With "name a [b]", one or two arguments fit; "..." lifts the upper limit.
  const auto most = std::ranges::count(usage, ' ');
  return argumentCount >= most - std::ranges::count(usage, '[') && (argumentCount <= most || HasText(usage, "..."));
}

}  // namespace

std::string Call::text() const {
  return rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' ? rest.substr(1, rest.size() - 2) : rest;
}

std::optional<double> Call::Number(size_t index, std::optional<double> fallback) const {
  if (index >= words.size()) return fallback;
  const std::optional<double> number = ParseDouble(words[index]);
  // An empty optional compares as less than 0, so an unreadable word and a negative number both
  // give nothing. The fallback is for a missing word only.
  return number >= 0 ? number : std::nullopt;
}

Failure Script::RunLine(std::string_view line) {
  line = Trim(line);
  std::vector<std::string> words = TakeWords(line);
  if (words.empty()) return {};

  const std::string name = words.front();
  const auto command = std::ranges::find(Commands(), name, NameOf);
  if (command == Commands().end()) return Format("there is no command \"{}\"", name);
  words.erase(words.begin());
  // The line has already been cut at its comment, so the rest holds none; unlike the words, it
  // keeps its quotes and inner blanks.
  const Call call{*this, simulation, std::move(words), std::string(Trim(line.substr(name.size()))), command->usage};
  if (!Fits(command->usage, Count(call.words))) return call.Misused();

  const Phone* phone = simulation.selected();
  if (command->needs != Command::Needs::Nothing && !phone) return "no phone has been started";
  if (command->needs == Command::Needs::RunningPhone && !phone->running()) return phone->name + " is not running";
  return command->run(call);
}

Failure Script::RunText(std::string_view text, std::string_view source) {
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    ++number;
    if (const Failure failure = RunLine(line)) return Format("{}:{}: {}: {}", source, number, Trim(line), *failure);
  }
  return {};
}

Failure Script::RunFile(const std::filesystem::path& file) {
  // A file named inside a script is sought from that script's folder. The normal form makes a/../b
  // and b the same path for the check below, which looks only at files still open: running one
  // file twice in a row is allowed.
  const auto path = (openFiles_.empty() ? file : openFiles_.back().parent_path() / file).lexically_normal();
  if (Contains(openFiles_, path)) return path.string() + " includes itself";
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return "cannot read " + path.string();

  openFiles_.push_back(path);
  Failure failure = RunText(*text, path.string());
  openFiles_.pop_back();
  return failure;
}

std::string Script::DescribeSelectedPhone() {
  constexpr int kProblemsShown = 10;
  const Phone* phone = simulation.selected();
  if (!phone || !phone->running()) return "";

  std::string problems;
  const auto isProblem = [](const LogEntry& entry) { return entry.level != LogLevel::Info; };
  for (const LogEntry& entry :
       phone->log | std::views::reverse | std::views::filter(isProblem) | std::views::take(kProblemsShown)) {
    // The walk goes from the newest entry back, and inserting at the front puts the last ten
    // problems in their order again.
    problems.insert(0, Log::PlainLine(entry) + "\n");
  }
  return Format("On {} after {:.1f} s, with seed {}:\n{}{}", phone->name, simulation.seconds(),
                simulation.options().seed, DescribeScreen(), problems);
}

}  // namespace potluck::sim
