/*
 * Draws the week's calendar and keeps the clock between two rewards. Awake tests the saved last
 * login against the server time before it builds the slots, as each slot reads `isNewDay` in its
 * Init. A collectable slot puts itself into `currentActive`, which TryClose works through; once
 * collected, it calls back into ShowNextReward, which swaps the collect bars for the countdown.
 */
#include "economy/rewards/login_reward_ui.h"

#include "economy/rewards/login_reward_slot.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr int kDaysInRow = 3;

}  // namespace

void LoginRewardUI::Awake() {
  instance = this;
  CheckNewDay();
  Open();
}

void LoginRewardUI::Update() {
  counter -= Time::UnscaledDelta();  // the countdown's seconds are the world's
  if (counter > 0) return;
  counter = 1;
  // Clamped, as the time left goes on falling below zero while a due reward waits to be collected.
  const TimeSpan left = std::max(TimeToNextReward(), TimeSpan());
  timer->text = Localization::Countdown(static_cast<int>(left.totalHours()), left.minutes(), left.seconds());
}

// A `lastLogin` of 0 puts the end of the wait in January 1970, so a reward is due at once.
TimeSpan LoginRewardUI::TimeToNextReward() {
  return DateTime::FromUnixSeconds(LocalSaveLoad::data->player.loginInfo.lastLogin).AddDays(1) -
         *PlayFabData::serverTime;
}

void LoginRewardUI::CheckNewDay() {
  if (TimeToNextReward() <= TimeSpan()) isNewDay = true;
}

void LoginRewardUI::CheckAutoOpenPage() {
  if (isNewDay && LocalSaveLoad::IsFTUECompleted()) OpenPage();
}

void LoginRewardUI::OpenPage() {
  today->SetParameter("num", std::to_string(LoginRewardDB::DayToCollect()));
  GetComponent<UI_PageBase>()->OpenPage();
}

void LoginRewardUI::Open() {
  ShowCollectable(isNewDay);
  RandomizeCharacter();
  SpawnItems();
}

void LoginRewardUI::TryClose() {
  // The first press collects and leaves the page open; the next finds the slot collected and
  // closes it.
  if (currentActive && !currentActive->WasCollected()) return currentActive->TryCollect();
  GetComponent<UI_PageBase>()->ClosePage();
}

void LoginRewardUI::ShowNextReward() { ShowCollectable(false); }

void LoginRewardUI::ShowCollectable(bool canCollect) {
  collectable->SetActive(canCollect);
  collectNewBar->SetActive(canCollect);
  nextReward->SetActive(!canCollect);
  nextDay->SetParameter("num", std::to_string(LoginRewardDB::DayToCollect()));
  // Makes the next update redraw the timer instead of waiting out its second.
  counter = 0;
}

void LoginRewardUI::RandomizeCharacter() {
  for (Object* figure : characterHolder->children()) figure->SetActive(false);
  if (Object* figure = Random::Pick(characterHolder->children())) figure->SetActive(true);
}

void LoginRewardUI::SpawnItems() {
  // Stays null when no day is collectable, and TryClose then closes straight away.
  currentActive = nullptr;
  for (Object* row : itemHolders) row->DestroyChildren();

  const LoginRewardList week = DataBase::instance->loginRewardDB->GetCurrentWeek();
  for (int day = 1; day <= LoginRewardDB::kDaysInWeek; ++day) {
    const Template& look = day == LoginRewardDB::kDaysInWeek ? exlcusiveTemplate : itemTemplate;
    // Day 3 goes to holder 0, day 4 to holder 1 and day 7 to holder 2.
    auto* slot = Instantiate<LoginRewardSlot>(look, itemHolders[(day - 1) / kDaysInRow]);
    if (slot) slot->Init(day, week.GetReward(day - 1));
  }
}

}  // namespace potluck
