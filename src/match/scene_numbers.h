#pragma once

namespace potluck {

inline constexpr int kStartUpScene = 0;
inline constexpr int kMainScene = 1;  // stays loaded beside a match scene
inline constexpr int kNetworkMatchScene = 2;
inline constexpr int kSoloMatchScene = 3;
inline constexpr int kTutorialMatchScene = 4;

}  // namespace potluck
