// Back from a match: the rewards, the menu that the match discovered, and the room left when the lobby closes.
#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/purchasable.h"
#include "foundation/data/theme_data.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

constexpr float kGrantDelay = 0.2f;
constexpr std::string_view kComponentPrefix = "UC";  // the ids of upgrade components

auto& Tracker() { return LocalSaveLoad::data->player.tracker; }

}  // namespace

void RoomLobbyPage::RewardScreen_OnRewardsCounted(const RewardsData& rd) {
  rewardsData = rd;
  rewardsSet = true;
}

void RoomLobbyPage::BonusRewardScreen_OnRewardsCounted(const RewardsData& data) { bonusRewardsData = data; }

void RoomLobbyPage::ReturningToMenus_PageClosed() {
  if (!std::exchange(rewardsSet, false)) return;
  StartRoutine(GrantRewardsWithDelay(kGrantDelay));
}

// The bonus is a copy of the rewards with its boosters already counted in.
Routine RoomLobbyPage::GrantRewardsWithDelay(float delay) {
  co_await Seconds(delay);
  const RewardsData r = std::exchange(rewardsData, {});
  const RewardsData b = std::exchange(bonusRewardsData, {});
  const int coins = r.tokenStarCount + r.tokenBoosters + b.tokenStarCount;
  const int exp = r.experienceStarCount + r.experienceBoosters + b.experienceStarCount;
  const int gemCount = r.gemsAmount + b.gemsAmount;
  if (tokens) tokens->Recieve(static_cast<float>(coins));
  if (experience) experience->Recieve(static_cast<float>(exp));
  if (gems) gems->Recieve(static_cast<float>(gemCount));

  const int amount = r.itemAmount + (b.item && b.item == r.item ? b.itemAmount : 0);
  if (r.item && amount > 0) {
    if (r.item->itemID.starts_with(kComponentPrefix)) LocalSaveLoad::data->player.analytic.compEarnedGame += amount;
    if (PlayFabData* backend = PlayFabData::instance) {
      backend->AddItemToUserInventory(r.item->itemID, r.item->catalogKey, amount);
    }
  }
  Trace("Rewards granted: {} coins, {} gems, {} experience", coins, gemCount, exp);
  OnStarsGranted(r.goldStarCount, r.amberStarCount, r.purpleStarCount);
  OnRewardGranted(coins, gemCount, exp);
  LocalSaveLoad::TrySave();
}

void RoomLobbyPage::ResetLobbyForReplay() {
  if (!NM::isTutor()) return;
  NM::isMaster() ? JoinedAsHost() : JoinedAsGuest();
}

void RoomLobbyPage::QuitLobby() {
  CloseLevelSelection();
  OnLeftRoom();
  if (NM::instance) NM::instance->LeaveRoom();
  StopBotJoin();
  StopOnlineLevelReady();
  StopAllRoutines();
  Trace("Leaving to the lobby");
}

// ---- A menu discovered during the match ----

void RoomLobbyPage::ThemeDiscovered_OnMenuDiscovered(ThemeData& menu) {
  menu.justDiscovered = true;
  Tracker().themeToDiscover = &menu;
  Tracker().canDiscoverTheme = true;
  if (enterButtonNotification) enterButtonNotification->SetActive(true);
}

void RoomLobbyPage::LocalSaveLoad_OnSaveDataLoaded(bool) {
  if (enterButtonNotification) enterButtonNotification->SetActive(Tracker().canDiscoverTheme);
}

void RoomLobbyPage::CheckDiscoveredTheme() {
  if (Tracker().canDiscoverTheme && Tracker().themeToDiscover) OpenDiscoveredMenu(*Tracker().themeToDiscover);
  Tracker().themeToDiscover = nullptr;
  Tracker().canDiscoverTheme = false;
}

}  // namespace potluck
