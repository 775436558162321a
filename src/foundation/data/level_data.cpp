/*
 * Decides when a level may open, takes its price, and records its results. `UnlockLevel` joins the
 * parts: `CanUnlockLevel` weighs the theme's state, the funds and the conditions, `PayPrice`
 * charges, and then the save and the event follow. Conditions and gems are reached through
 * `DataBase::instance`, coins through the local save, so both must exist before a level is
 * queried. `themeData` must be set as well, since it is followed without a check.
 */
#include "foundation/data/level_data.h"

#include <algorithm>

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/localization/localization.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {

namespace {

constexpr int kNotAsked = -1;

// An empty tool id means no condition, while an id that matches no tool counts as not met.
bool IsToolReady(const UnlockCondition& condition, const LevelDesignData& design) {
  if (condition.toolID.empty()) return true;
  const ToolData* tool = design.GetToolDataFromID(condition.toolID);
  return tool && tool->currentLevel().level >= condition.toolLevel;
}

// The stars count only beside a level, whose building they are earned in.
bool IsLevelBeaten(const UnlockCondition& condition, const LevelDesignData& design) {
  // `starProgression` is a total over the building, so condition.stars = 20 can be met by stars
  // from its other levels too.
  if (condition.levelID.empty()) return true;
  const LevelData* level = design.GetLevelDataFromID(condition.levelID);
  if (!level || !level->completed) return false;
  return condition.stars == kNotAsked || level->themeData->starProgression >= condition.stars;
}

}  // namespace

std::string LevelData::locName() const { return Localization::Term("Themes/" + uniqueID, descriptiveName); }

// Discards the old sets, so pointers into `playerSets` do not survive. A count of 6 gives index 0
// for one player up to index 5 for six.
void LevelData::NewPlayerSets(int count) {
  playerSets.clear();
  for (int players = 1; players <= count; ++players) playerSets.emplace_back().numPlayers = players;
}

std::vector<ToolData*> LevelData::ToolsInLevel() const {
  std::vector<ToolData*> distinct;
  for (const PlayerSets& set : playerSets) {
    for (ToolData* tool : set.tools) {
      if (tool && !Contains(distinct, tool)) distinct.push_back(tool);
    }
  }
  return distinct;
}

std::vector<IngredientData*> LevelData::ProcessedIngredients() const {
  std::vector<IngredientData*> needed;
  for (const RecipeData* recipe : recipeList) {
    if (!recipe) continue;
    needed.insert(needed.end(), recipe->step1_Ingredients.begin(), recipe->step1_Ingredients.end());
    needed.insert(needed.end(), recipe->step2_Ingredients.begin(), recipe->step2_Ingredients.end());
  }
  // Works backwards from what the recipes need: a step whose output is wanted adds its input. That
  // input joins the same list, so a step visited later can trace it back further.
  for (const ToolData* tool : ToolsInLevel()) {
    for (const ToolInOutput& step : tool->outputPairs) {
      if (Contains(needed, step.output)) needed.push_back(step.input);
    }
  }
  return needed;
}

bool LevelData::CanForceUnlock() const { return locked && themeData->forceUnlocked; }

// The first level of an open theme is recognised by its address, so this must be called on the
// element in `levelDatas`, not on a copy.
bool LevelData::CanUnlockLevel() const {
  const bool opensItsTheme = !themeData->locked && this == themeData->levelDatas.data();
  return opensItsTheme || themeData->forceUnlocked || (CanPayPrice() && UnlockRequirementsMet());
}

bool LevelData::UnlockRequirementsMet() const {
  const LevelDesignData& design = *DataBase::instance->levelDesignData;
  return IsToolReady(unlockCondition, design) && IsLevelBeaten(unlockCondition, design);
}

void LevelData::UnlockLevel(bool showUIWhenCantUnlock) {
  const bool free = CanForceUnlock();
  // `CanUnlockLevel` does not look at the funds for a theme's first level, which is charged all the same.
  if (!free && !(CanUnlockLevel() && CanPayPrice())) {
    if (showUIWhenCantUnlock) OnLevelUnlockInvalid(*this);
    return;
  }
  locked = false;
  if (!free) {
    const PlayFabData::Purchase purchase;  // a refused spend locks it again, and gives back its coins
    PlayFabData::Purchase::Bought("level", uniqueID);
    PayPrice();
  }
  // Saving and announcing come after the payment, so listeners find the level open and the gems
  // already lowered.
  LocalSaveLoad::Save();
  OnLevelUnlocked(*this);
}

// Tests no condition and takes no payment; the caller decides whether the level may open.
void LevelData::UnlockLevelFree() {
  locked = false;
  LocalSaveLoad::TrySave();
  OnLevelUnlocked(*this);
}

// A price of -1 passes whatever the funds are. Otherwise the funds must reach the price: 50 gems
// cover a price of 50, 49 do not. Both currencies have to pass.
bool LevelData::CanPayPrice() const {
  const auto covers = [](float funds, int price) { return price == kNotAsked || funds >= static_cast<float>(price); };
  return covers(DataBase::instance->gems->amount, unlockCondition.gems) &&
         covers(LocalSaveLoad::data->softCurrency.coins, unlockCondition.coins);
}

void LevelData::PayPrice() const {
  if (unlockCondition.coins != kNotAsked) DataBase::instance->coins->Spend(static_cast<float>(unlockCondition.coins));
  // Without this return, the -1 that means no price would be subtracted and add a gem: 20 - (-1) =
  // 21.
  if (unlockCondition.gems == kNotAsked) return;
  // No download follows, so the local amount is lowered by hand; `Spend` would have the backend subtract twice.
  HardCurrency& gems = *DataBase::instance->gems;
  if (PlayFabData::instance) PlayFabData::instance->SpendHardCurrency("GM", unlockCondition.gems, false);
  gems.SetAmount(gems.amount - static_cast<float>(unlockCondition.gems));
}

// The early return keeps the theme's event from firing again when a finished level is replayed.
// The flag is set before the theme is asked, because the theme's check reads this level too.
void LevelData::CompleteLevel() {
  if (completed) return;
  completed = true;
  if (!themeData->AreAllLevelsCompleted()) return;
  themeData->allCoursesCompleted = true;
  OnAllMenusInThemeCompleted(*themeData);
}

// Stars and points are levelled separately, so the two bests may come from different player
// counts. Stars of 3, 5, 0, 0, 0, 0 become six fives; a negative best becomes 0.
void LevelData::UpdateHighScore() {
  highScores.fill(std::max(0, std::ranges::max(highScores)));
  highScoresNum.fill(std::max(0, std::ranges::max(highScoresNum)));
}

}  // namespace potluck
