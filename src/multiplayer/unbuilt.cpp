// Placeholders that let the game link while the lobby, the shop, the market and the upgrade pages are written. Each
// goes as soon as its page's own source file exists.
#include "multiplayer/lobby/loading_canvas.h"
#include "multiplayer/matchmaking/local_host_join_page.h"
#include "multiplayer/matchmaking/online_lobby_page.h"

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
void OnlineLobbyPage::FakeOnlineHostLobby() { Unbuilt("OnlineLobbyPage"); }
bool OnlineLobbyPage::IsRoomAvailible(const rooms::RoomInfo&) { return false; }

}  // namespace potluck
