/*
 * Works out what ExperienceLerp runs to, from the saved player level, the level design and the
 * currency.
 */
#include "economy/currencies/currency.h"
#include "foundation/data/level_design_data.h"
#include "foundation/numbers/number_lerp.h"
#include "match/gm.h"
#include "services/save/local_save_load.h"

namespace potluck {

float ExperienceLerp::StillNeeded() const {
  const LevelDesignData* design = GM::levelDesignData();
  const int nextLevel = LocalSaveLoad::data->player.experience.playerLevel + 1;
  if (!currency || !design || !InRange(design->expThresholds, nextLevel)) return 0;
  // At level 3 with expThresholds[4] at 500 and an amount of 420, 80 is left.
  return design->expThresholds[nextLevel] - currency->amount;
}

}  // namespace potluck
