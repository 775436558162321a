// Placeholders that let the game link while the lobby, the shop, the market and the upgrade pages are written. Each
// goes as soon as its page's own source file exists.
#include "economy/market/market_board.h"
#include "economy/store/purchase_check.h"
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/matchmaking/local_host_join_page.h"
#include "multiplayer/matchmaking/online_lobby_page.h"
#include "screens/tools/upgrade_center.h"

namespace potluck {

namespace {
void Unbuilt(const char* what) { Log::Error("{} is not built yet", what); }
}  // namespace

Routine LoadingCanvas::StartFakeLoad(Ref<UI_PageBase>, float, float) {
  Unbuilt("LoadingCanvas");
  co_return;
}
void LoadingCanvas::StopLoadingAll() { Unbuilt("LoadingCanvas"); }
void LoadingCanvas::MultiplayerJoinRoomBase_OnPlayerRejoining() { Unbuilt("LoadingCanvas"); }
void LocalHostJoinPage::UpdateRecentRoomsUI() { Unbuilt("LocalHostJoinPage"); }
void MarketBoard::RefreshMarketBoard(bool, bool) { Unbuilt("MarketBoard"); }
void OnlineLobbyPage::FakeOnlineHostLobby() { Unbuilt("OnlineLobbyPage"); }
bool OnlineLobbyPage::IsRoomAvailible(const rooms::RoomInfo&) { return false; }
void PurchaseCheck::AssignStoreUI(Purchasable*, CosmeticData*) { Unbuilt("PurchaseCheck"); }
void PurchaseCheck::AssignUI(Purchasable*, CosmeticData*, bool) { Unbuilt("PurchaseCheck"); }
void UpgradeCenter::LoadToolUpgrades() { Unbuilt("UpgradeCenter"); }
void UpgradeCenter::UpdateHomeScreenNotification() { Unbuilt("UpgradeCenter"); }

}  // namespace potluck
