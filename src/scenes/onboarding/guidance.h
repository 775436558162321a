#pragma once

namespace potluck::scenes {

class MainScene;

// The onboarding of the menus, with its hints and introductions. Build it after the home page.
void BuildGuidance(MainScene& scene);

}  // namespace potluck::scenes
