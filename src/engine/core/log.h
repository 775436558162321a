#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/strings.h"

namespace potluck {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;  // may hold <color=...> and <b> markup
};

// The current device's log, or the terminal where there is no device.
//   Log::Warning("No table for seat {}", seat);
namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

// An entry as one line for a terminal: its level, then its text without the markup.
std::string PlainLine(const LogEntry& entry);

// For faults of the program itself, never for bad input.
[[noreturn]] void Fatal(std::string_view text);

}  // namespace Log
}  // namespace potluck
