#include "economy/rewards/daily_cat_slot.h"

#include "economy/items/purchasable.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/login_reward_slot.h"
#include "economy/rewards/login_reward_ui.h"
#include "engine/ui/image.h"
#include "foundation/data/data_base.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

auto& Saved() { return LocalSaveLoad::data->player.dailyCat; }

// Drawn in advance, so that a restart does not change it.
DailyCatData NextReward() { return ElementOrDefault(DataBase::instance->dailyCat->allData, Saved().index); }

}  // namespace

void DailyCatSlot::RefreshEverySecond() { asLoginReward ? RefreshLoginReward() : Refresh(); }

void DailyCatSlot::Refresh() {
  // An index outside the list is drawn again, while the cooldown end stays, so the new draw
  // neither shortens nor prolongs the wait.
  if (!InRange(DataBase::instance->dailyCat->allData, Saved().index)) ResetWithoutCooldown();
  difference = DateTime::FromUnixSeconds(Saved().cooldownEnd) - *PlayFabData::serverTime;
  ShowAwake(difference <= TimeSpan());
  if (const Purchasable* item = NextReward().item) rewardIcon->sprite = item->GetImage();
}

void DailyCatSlot::RefreshLoginReward() {
  LoginRewardUI* page = LoginRewardUI::instance;
  if (!page) return;
  // Comes before `isNewDay` is read, so the cat wakes on the same refresh that finds the wait
  // over.
  page->CheckNewDay();
  difference = LoginRewardUI::TimeToNextReward();
  ShowAwake(page->isNewDay);
  if (page->isNewDay && page->currentActive) rewardIcon->sprite = page->currentActive->mainIcon;
}

void DailyCatSlot::PressCat() {
  if (asLoginReward) return OpenLoginRewardPage();
  collect->activeSelf() ? CollectReward() : OnUnavailable();
}

void DailyCatSlot::OpenLoginRewardPage() {
  if (LoginRewardUI::instance) LoginRewardUI::instance->OpenPage();
}

void DailyCatSlot::CollectReward() {
  const PlayFabData::Payment payment;  // another phone on the account may collect this gift as well
  NextReward().Collect();
  // Only after the grant, as this overwrites the index through which NextReward finds the gift.
  ResetData();
  Refresh();
  ++LocalSaveLoad::data->player.analytic.claimsFreeCat;
  LocalSaveLoad::Save();
}

// The wait before a reward is that reward's own.
void DailyCatSlot::ResetData() {
  ResetWithoutCooldown();
  Saved().cooldownEnd = PlayFabData::serverTime->AddHours(NextReward().cooldown).unixSeconds();
}

void DailyCatSlot::ResetWithoutCooldown() { Saved().index = DataBase::instance->dailyCat->GetRandom(); }

void DailyCatSlot::ResetCooldown() { Saved().cooldownEnd = PlayFabData::serverTime->unixSeconds(); }

}  // namespace potluck
