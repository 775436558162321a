// What a player finds on the current device's screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/inspect.h"

namespace potluck::sim {

// What is visible and not behind a solid backdrop, back to front.
std::vector<VisibleObject> InSight();

// A target is an object's name, a tail of its path ("Leave/Stay", which may skip levels), or a text in double quotes:
// that whole text if it is shown, else any text that contains it. The matches come front to back.
std::vector<VisibleObject> FindTarget(std::string_view target);

// A point at which a press reaches the object, if it is not covered altogether.
std::optional<Vec2> PlaceToPress(const VisibleObject& visible);

// One line for each thing that says, shows or does something.
std::string DescribeScreen();

}  // namespace potluck::sim
