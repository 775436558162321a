/*
 * Shows one day of the calendar and hands out its rewards. Init fills the icons, picks the state
 * from the day count and the page's `isNewDay`, and makes a collectable slot the page's
 * `currentActive`, through which the page calls TryCollect. Collecting advances the saved
 * progress, grants, tries to save, and then has the page show the next wait. The state changes
 * first, so a second press finds nothing to collect.
 */
#include "economy/rewards/login_reward_slot.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumables_db.h"
#include "economy/items/purchasable.h"
#include "economy/rewards/login_reward_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// Those that the catalogue knows.
std::vector<Bundle::BundleItem> ItemsOf(const LoginRewardData& reward) {
  std::vector<Bundle::BundleItem> items;
  for (const LoginRewardData::ItemReward& row : reward.itemList) {
    Purchasable* item = DataBase::instance->consumablesDB->returnPurchasable(row.itemID);
    if (item) items.push_back({item, row.amount});
  }
  return items;
}

}  // namespace

void LoginRewardSlot::Init(int number, LoginRewardData reward) {
  ui = GetComponentInParent<LoginRewardUI>();
  day = number;
  data = std::move(reward);
  dayParameter->SetParameter("num", std::to_string(day));
  exclusiveObj->SetActive(data.exclusive);
  ShowRewards();

  // With 9 days collected, days 1 and 2 of the week are collected, day 3 is collectable once the
  // wait is over, and days 4 to 7 are not yet.
  if (LoginRewardDB::IsCollected(day)) return SetActiveState(State::Collected);
  if (!LoginRewardDB::Collectable(day) || !ui->isNewDay) return SetActiveState(State::NotYet);
  SetActiveState(State::Collectable);
  ui->currentActive = this;
}

void LoginRewardSlot::SetActiveState(State state) {
  activeState = state;
  for (Object* overlay : inactiveOverlays) overlay->SetActive(state == State::Collected);
  for (Object* overlay : activeOverlays) overlay->SetActive(state == State::Collectable);
}

void LoginRewardSlot::ShowRewards() {
  int filled = 0;
  const auto show = [&](const Sprite& icon, int amount) {
    // Rewards beyond the last slot are not drawn, but GrantRewards still gives them.
    if (!InRange(itemSlots, filled)) return;
    const ItemSlot& slot = itemSlots[filled++];
    slot.icon->object().parent()->SetActive(true);
    // The last icon drawn stays as the main one: for gems and one item, the item's, if there is a
    // slot for it.
    slot.icon->sprite = mainIcon = icon;
    slot.quantity->text = Format("x{}", amount);
  };
  if (data.gems > 0) show(DataBase::instance->gems->icon, data.gems);
  if (data.coins > 0) show(DataBase::instance->coins->icon, data.coins);
  for (const auto& [item, amount] : ItemsOf(data)) show(item->GetImage(), amount);
}

void LoginRewardSlot::TryCollect() {
  if (activeState == State::Collectable) Collect();
}

void LoginRewardSlot::Collect() {
  Log::Info("Collect login reward:{0}", day);
  const PlayFabData::Payment payment;  // another phone on the account may collect this day as well
  SetActiveState(State::Collected);

  auto& progress = LocalSaveLoad::data->player.loginInfo;
  progress.CheckContinue();
  // Starts the next 24 hours, which TimeToNextReward counts from here.
  progress.lastLogin = PlayFabData::serverTime->unixSeconds();
  ++progress.days;
  progress.dataVersion = DataBase::instance->loginRewardDB->version;

  OnItemGranted(GrantRewards());
  LocalSaveLoad::TrySave();
  // CheckNewDay only ever raises this flag, so it is lowered here, after `lastLogin` has moved;
  // before that, a check would raise it again.
  ui->isNewDay = false;
  ui->ShowNextReward();
}

Bundle::GrantedBundleItems LoginRewardSlot::GrantRewards() const {
  // Negative amounts are recorded as 0, in line with the tests below, which grant nothing for
  // them.
  const Bundle::GrantedBundleItems granted{std::max(data.coins, 0), std::max(data.gems, 0), ItemsOf(data)};
  if (data.gems > 0) DataBase::instance->gems->Recieve(data.gems);
  if (data.coins > 0) DataBase::instance->coins->Recieve(data.coins);
  // Without a popup of its own: the record is shown part by part, through `OnItemGranted`.
  for (const auto& [item, amount] : granted.grantedItems) item->Grant(amount);
  return granted;
}

}  // namespace potluck
