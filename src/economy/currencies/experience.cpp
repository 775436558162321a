/*
 * Keeps experience points in the save record and mirrors their total in `amount`. Recieve changes
 * the record, saves it and then notifies listeners, while LevelUp announces a level and saves
 * again. ShowProgress reads the record directly, not the mirror.
 */
#include "economy/currencies/experience.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/localization/localization.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// At the top level, the last threshold.
int PointsToNextLevel(int level) {
  // The thresholds are totals, so a level's need is a difference: with 0, 100 and 250, level 0
  // needs 100 and level 1 needs 150. Level 2 has no successor and gives 250.
  const std::vector<int>& thresholds = DataBase::instance->levelDesignData->expThresholds;
  if (level >= 0 && level + 1 < Count(thresholds)) return thresholds[level + 1] - thresholds[level];
  return ElementOrDefault(thresholds, Count(thresholds) - 1);
}

}  // namespace

REGISTER_ASSET(Experience);

void Experience::Recieve(float value) {
  auto& saved = LocalSaveLoad::data->player.experience;
  saved.expFromCurrentLevel += value;
  // Runs before the save and SetAmount, so both take the record as validation leaves it.
  saved.Validate();
  LocalSaveLoad::TrySave();
  SetAmount(saved.totalExp);
}

void Experience::LevelUp(int newLevel) {
  OnPlayerLevelUp(newLevel);
  OnLevelUpAnalytic(newLevel);
  LocalSaveLoad::TrySave();
}

// Assigns `amount` directly, so unlike SetAmount it raises no OnAmountChanged.
void Experience::SetExp() { amount = LocalSaveLoad::data->player.experience.totalExp; }

void Experience::ShowProgress(Text* levelText, Text* pointsText, Image* fill) const {
  const auto& saved = LocalSaveLoad::data->player.experience;
  const int needed = PointsToNextLevel(saved.playerLevel);
  if (levelText)
    levelText->text =
        Localization::Fill("Common/Level_Small", "<size=70%>Lv.</size> {0}", {std::to_string(saved.playerLevel)});
  if (pointsText) pointsText->text = Format("<sprite={}> {} / {}", SpriteSheetId, saved.expFromCurrentLevel, needed);
  // The test keeps a need of 0 from becoming a division by zero.
  if (fill) fill->fillAmount = needed > 0 ? saved.expFromCurrentLevel / needed : 0;
}

}  // namespace potluck
