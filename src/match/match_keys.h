// The room properties in which a match keeps its clock. Times are on the room's shared network clock.
#pragma once

namespace potluck {
namespace MatchKeys {

inline constexpr const char* kPrepTime = "gamePrepTime";    // double: when the warm-up begins
inline constexpr const char* kStartTime = "gameStartTime";  // double: the clock's origin
inline constexpr const char* kTimelimit = "gameTimelimit";  // int: seconds from that origin to the end
inline constexpr const char* kStarted = "started";
inline constexpr const char* kPaused = "isPaused";
inline constexpr const char* kPrepMusicTime = "prepBgmPlayTime";  // float: where a pause stopped the music
inline constexpr const char* kGameMusicTime = "gameBgmPlayTime";
inline constexpr const char* kInGame = "inGame";
inline constexpr const char* kAborted = "aborted";
inline constexpr const char* kTimeBonus = "timeBonus";  // a player's own property: int seconds from a booster

inline constexpr double kNoTime = -9999;

}  // namespace MatchKeys

// While this holds, the match clock, the tools and the orders' timers stand still.
bool MatchIsPaused();

}  // namespace potluck
