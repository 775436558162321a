#pragma once

namespace potluck {

// The emotions that an avatar's face can show.
enum class FaceEnum { smug, thanks, shock, lazy, extreme, idle, nope, tears, angry };

}  // namespace potluck
