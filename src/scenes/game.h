#pragma once

namespace potluck::scenes {

// Tells the current device all of the game's scenes and object templates.
void DefineGame();

// The same, and loads the start-up scene: what a host calls once on a new device.
void StartGame();

}  // namespace potluck::scenes
