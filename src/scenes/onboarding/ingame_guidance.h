#pragma once

namespace potluck::scenes {

class MatchScreen;

// Teaches the kitchen's controls that a first match of a kind brings: the automatic requests online, and sliding a
// solo table that is too wide for the screen. Build it last, when the table and the chat exist.
void BuildIngameGuidance(const MatchScreen& screen);

}  // namespace potluck::scenes
