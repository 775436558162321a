#pragma once

namespace potluck::scenes {

class MainScene;

// The testers' panel and its hidden opener. It outlasts the scene, and switches itself off unless cheats are enabled.
void BuildDebugPanel(MainScene& scene);

}  // namespace potluck::scenes
