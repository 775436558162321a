// Pieces for the moments of reward.
#pragma once

#include "scenes/kit/kit.h"

namespace potluck::kit {

// Stars come in three grades: gold, amber and purple.
inline constexpr Color kStarColors[] = {kYellow, kAmber, kPurple};
Sprite StarPicture(int grade);

// Gives a listener that throws confetti over all of the parent.
Callback<> Confetti(Node parent);

}  // namespace potluck::kit
