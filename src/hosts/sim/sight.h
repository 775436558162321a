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

// A target is an object's name, a tail of its path as DescribeScreen prints it ("Leave/Stay", which may skip levels;
// "Tasks/Row/Card", where "Tasks/Row" is the name of one template's instance), or a text in double quotes: that whole
// text if it is shown, else any text that contains it. A match counts only while it is drawn: while it, or
// something within it, is among the lines of DescribeScreen. So a closed page, whose object stays active, is not on the
// screen. The matches that skip no level come first; each kind front to back.
std::vector<VisibleObject> FindTarget(std::string_view target);

// A point at which a press reaches the object, if it is not covered altogether.
std::optional<Vec2> PlaceToPress(const VisibleObject& visible);

// Where a press on the target lands: on the first of its matches that is not covered altogether.
std::optional<Vec2> PlaceOf(std::string_view target);
std::string WhyNotPressed(std::string_view target);  // when there is no such place

// The first text that the target shows, if it shows one.
std::optional<std::string> TextOf(std::string_view target);

// One line for each thing that says, shows or does something.
std::string DescribeScreen();

// One line for each fault of the look in sight: a text that overflows its box or is cut off, a target smaller than
// a finger, a button on its card's edge, a term's key shown as it is; and room of the screen that the page leaves bare.
std::vector<std::string> LookFaults();

}  // namespace potluck::sim
