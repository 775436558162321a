#pragma once

namespace potluck {

// The emotions that an avatar's face can show.
enum class FaceEnum { smug, thanks, shock, lazy, extreme, idle, nope, tears, angry };
inline constexpr int kFaceCount = 9;

}  // namespace potluck
