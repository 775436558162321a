#pragma once

#include "economy/currencies/currency.h"
#include "engine/core/sprite.h"

namespace potluck {

class Image;
class Text;

enum class ExperienceType { PlayerExperience };

// The player's experience points. The amount mirrors the total in the save record.
class Experience : public LocalSavable {
 public:
  // Both carry the new level.
  static inline StaticEvent<int> OnPlayerLevelUp;
  static inline StaticEvent<int> OnLevelUpAnalytic;

  Sprite icon;
  ExperienceType experience = ExperienceType::PlayerExperience;
  int SpriteSheetId = 0;
  FIELDS_AFTER(Currency, icon, experience, SpriteSheetId)

  // Announces no level-up: the experience bar does, through LevelUp, once it has counted that far.
  void Recieve(float value) override;
  void LevelUp(int newLevel);

  void SetExp();

  // Draws the player's level and the way to the next one. Any of the three may be absent.
  void ShowProgress(Text* levelText, Text* pointsText, Image* fill) const;
};

}  // namespace potluck
