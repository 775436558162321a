#pragma once

#include <string_view>

namespace potluck {
class LevelData;
class LevelDesignData;
class ThemeData;
}  // namespace potluck

namespace potluck::import_tool {

class Block;
class Project;
class Sheet;

// The worksheet route into the design data, kept apart from `LevelDesignData` so that the game does not carry it.
// Unlike the CSV importers, these loaders report ids and names that do not add up. Run them in the order below.
class LevelDesignLoader {
 public:
  LevelDesignLoader(Project& project, LevelDesignData& design) : project_(project), design_(design) {}

  void LoadTools(const Sheet& sheet);
  void LoadIngredients(const Sheet& sheet);
  void LoadToolInOutput(const Sheet& sheet);
  void LoadRecipes(const Sheet& sheet);
  void LoadRecipeIngredients(const Sheet& sheet);
  void LoadThemes(const Sheet& sheet);
  void LoadThemeLevels(const Sheet& sheet);
  void LoadBuilding();
  void LoadScoringSystem(const Sheet& sheet);

 private:
  void ParseLevels(const Block& levelBlock, ThemeData& theme, int levelID);

  Project& project_;
  LevelDesignData& design_;
};

}  // namespace potluck::import_tool
