// Placeholders that let the game link while the lobby, the shop, the market and the upgrade pages are written. Each
// goes as soon as its page's own source file exists.
#include "economy/market/market_board.h"
#include "economy/shop/medal_offer.h"
#include "economy/shop/promotion.h"
#include "economy/shop/singular_booster.h"
#include "economy/shop/special_offer.h"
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
void MedalOffer::InitialiseMedalOffer(Bundle&, int) { Unbuilt("MedalOffer"); }
void OnlineLobbyPage::FakeOnlineHostLobby() { Unbuilt("OnlineLobbyPage"); }
bool OnlineLobbyPage::IsRoomAvailible(const rooms::RoomInfo&) { return false; }
void Promotion::InitialisePromotion(Bundle&) { Unbuilt("Promotion"); }
void PurchaseCheck::AssignStoreUI(Purchasable*, CosmeticData*) { Unbuilt("PurchaseCheck"); }
void PurchaseCheck::AssignUI(Purchasable*, CosmeticData*, bool) { Unbuilt("PurchaseCheck"); }
void ShopEntryBase::ImpressionAD() { Unbuilt("ShopEntryBase"); }
void ShopEntryBase::ImpressionIAP() { Unbuilt("ShopEntryBase"); }
void ShopEntryBase::InvalidateItem() { Unbuilt("ShopEntryBase"); }
void ShopEntryBase::UpdateCooldown(TimeSpan) { Unbuilt("ShopEntryBase"); }
void SingularBooster::InitialiseSingularBooster(Bundle&) { Unbuilt("SingularBooster"); }
void SpecialOffer::InitialiseSpecialOffer(Bundle&, bool) { Unbuilt("SpecialOffer"); }
void UpgradeCenter::LoadToolUpgrades() { Unbuilt("UpgradeCenter"); }
void UpgradeCenter::UpdateHomeScreenNotification() { Unbuilt("UpgradeCenter"); }

}  // namespace potluck
