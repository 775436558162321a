// Back from a match: the rewards, the menu that the match discovered, and the room left when the lobby closes.
#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/purchasable.h"
#include "economy/rewards/owed_rewards.h"
#include "foundation/data/theme_data.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

constexpr float kGrantDelay = 0.2f;

auto& Tracker() { return LocalSaveLoad::data->player.tracker; }

}  // namespace

void RoomLobbyPage::RewardScreen_OnRewardsCounted(const RewardsData& rd) {
  rewardsData = rd;
  OwedRewards::Owe(rd, std::exchange(rewardsSet, true));
}

void RoomLobbyPage::BonusRewardScreen_OnRewardsCounted(const RewardsData& data) {
  bonusRewardsData = data;
  OwedRewards::OweBonus(data);
}

void RoomLobbyPage::ReturningToMenus_PageClosed() {
  TellNewHost();
  if (!std::exchange(rewardsSet, false)) return;
  StartRoutine(GrantRewardsWithDelay(kGrantDelay));
}

// What is paid is what the save owes, which a start in between may have paid already.
Routine RoomLobbyPage::GrantRewardsWithDelay(float delay) {
  co_await Seconds(delay);
  rewardsData = bonusRewardsData = {};
  const OwedRewards::Paid paid = OwedRewards::Pay();
  Trace("Rewards granted: {} coins, {} gems, {} experience", paid.coins, paid.gems, paid.experience);
  OnStarsGranted(paid.goldStars, paid.amberStars, paid.purpleStars);
  OnRewardGranted(paid.coins, paid.gems, paid.experience);
  UpdateProgressionInfo();  // the stars of the match just played count in the kitchen's progress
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
