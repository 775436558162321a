/*
 * Keeps the coin and gem texts and the level bar in step with the local save. The bar works on
 * cachedExp, a copy that trails the save: Update eases the fill towards Progress, and a full bar
 * lets AnnounceLevel raise the copy by one level. ShowLevel and RankUpUI both listen to
 * OnPlayerLevelUp.
 */
#include "screens/home/balances.h"

#include "economy/currencies/experience.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {
namespace {

constexpr float kCatchUpShare = 0.1f;  // of the gap, each frame
// Moving by a share of the gap alone would never arrive, so the last bit is jumped.
constexpr float kSnapGap = 0.003f;
constexpr float kFull = 0.995f;

const LocalSaveLoad::ExperienceLocalSaveLoad& experience() { return LocalSaveLoad::data->player.experience; }
const std::vector<int>& expData() { return DataBase::instance->levelDesignData->expThresholds; }
// A level needs its own threshold and the one after it: with 5 thresholds, level 3 has a next
// level and level 4 has none.
bool HasNextLevel(int level) { return level >= 0 && InRange(expData(), level + 1); }

}  // namespace

void DM::Update() {
  coins->amount = LocalSaveLoad::data->softCurrency.coins;
  if (homeCoinsUI) homeCoinsUI->text = Format("{}", coins->amount);
  if (homeGemsUI) homeGemsUI->text = Format("{}", gems->amount);
}

void ExperienceUITopSection::Init() {
  // A save that is behind the bar belongs to another account.
  if (!initialized || cachedExp->playerLevel > experience().playerLevel) cachedExp->Copy(experience());
  initialized = true;
  ShowLevel();
  fill->fillAmount = Progress();
  Experience::OnPlayerLevelUp.Add(this, &ExperienceUITopSection::ShowLevel);
}

float ExperienceUITopSection::Progress() {
  const int level = cachedExp->playerLevel;
  if (!HasNextLevel(level)) return 0;
  // With thresholds 100 and 300, a total of 150 gives 50 / 200 = 0.25. Two equal thresholds count
  // as a full bar.
  const int difference = expData()[level + 1] - expData()[level];
  cachedExp->expFromCurrentLevel = cachedExp->totalExp - expData()[level];
  return difference > 0 ? cachedExp->expFromCurrentLevel / difference : 1;
}

void ExperienceUITopSection::Update() {
  if (!LocalSaveLoad::localDataLoaded) return;
  float& shown = fill->fillAmount;
  if (!HasNextLevel(experience().playerLevel)) {  // the top level comes unannounced
    cachedExp->Copy(experience());
    ShowLevel();
    shown = 0;
    return;
  }
  cachedExp->totalExp = experience().totalExp;
  const float target = Progress();
  shown = shown > target - kSnapGap ? target : shown + (target - shown) * kCatchUpShare;
  // A save two levels ahead is announced in two rounds, as the bar starts again from 0 after each.
  if (shown >= kFull && experience().playerLevel > cachedExp->playerLevel) AnnounceLevel();
}

void ExperienceUITopSection::AnnounceLevel() {
  // Raised before the call, so that ShowLevel reads the new level.
  DataBase::instance->exp->LevelUp(++cachedExp->playerLevel);
  PlayerLevelUpEvent();
  fill->fillAmount = 0;
}

void ExperienceUITopSection::ShowLevel() { currentLevel->text = std::to_string(cachedExp->playerLevel); }

void RankUpUI::Awake() { Experience::OnPlayerLevelUp.Add(this, &RankUpUI::Show); }

void RankUpUI::Show(int newLevel) {
  playerLevel->text = std::to_string(newLevel);
  GetComponent<UI_PageBase>()->OpenPage();
}

}  // namespace potluck
