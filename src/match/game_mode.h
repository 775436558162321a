/*
 * Lists the kinds of match and spells their names, with an empty string for a value outside the
 * list.
 */
#pragma once

namespace potluck {

enum class GameMode { Solo, Online, Party, Tutorial };

constexpr const char* NameOf(GameMode mode) {
  switch (mode) {
    case GameMode::Solo: return "Solo";
    case GameMode::Online: return "Online";
    case GameMode::Party: return "Party";
    case GameMode::Tutorial: return "Tutorial";
  }
  return "";
}

}  // namespace potluck
