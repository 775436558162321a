#pragma once

namespace potluck::scenes {

class MainScene;

// The templates that the design data names: "Levels/Building", one building of the row.
void DefineLevelTemplates();

// "LevelSelect": the buildings and the level pages of their cuisines, and over it "ChosenLevel", the confirmation of
// the room's level; their popups go with them.
void BuildLevelSelect(MainScene& scene);

}  // namespace potluck::scenes
