/*
 * Sends log entries to the current device, or to stderr when there is none, and strips colour and
 * bold tags for plain output.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/device.h"

namespace potluck::Log {
namespace {

size_t MarkupLength(std::string_view text) {
  for (const std::string_view tag : {"<color=", "</color>", "<b>", "</b>"}) {
    // A tag that is never closed by ">" counts as ordinary text.
    if (text.starts_with(tag) && HasText(text, ">")) return text.find('>') + 1;
  }
  return 0;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  LogEntry entry{level, std::string(text)};
  if (Device::HasCurrent()) return Device::Current().Record(std::move(entry));
  std::fprintf(stderr, "%s\n", PlainLine(entry).c_str());
}

std::string PlainLine(const LogEntry& entry) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::string line = kPrefixes[static_cast<int>(entry.level)];
  for (std::string_view rest = entry.text; !rest.empty();) {
    const size_t markup = MarkupLength(rest);
    if (markup == 0) line += rest.front();
    // At least one character goes each round, so the loop ends.
    rest.remove_prefix(std::max<size_t>(markup, 1));
  }
  return line;
}

void Fatal(std::string_view text) {
  // Flushed by hand, because abort need not do it.
  std::fflush(stdout);
  std::fprintf(stderr, "fatal: %.*s\n", static_cast<int>(text.size()), text.data());
  std::abort();
}

}  // namespace potluck::Log
