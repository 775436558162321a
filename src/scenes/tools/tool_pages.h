#pragma once

namespace potluck::scenes {

class MainScene;

// "Tools", the list of tools; "ToolUpgrade", one tool's next level and skins; "ToolSkins", its skins alone; and their
// popups.
void BuildToolPages(MainScene& scene);

}  // namespace potluck::scenes
