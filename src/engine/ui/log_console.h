#pragma once

namespace potluck {

// For development builds: puts a small tab at the screen's edge that opens the device's recent log. It outlasts scene
// loads; starting it again does nothing.
void StartLogConsole();

}  // namespace potluck
