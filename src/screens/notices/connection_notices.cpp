#include "screens/notices/connection_notices.h"

#include "engine/core/device.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "multiplayer/connection/network_connection.h"
#include "multiplayer/connection/online_connectivity_button.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/login/authentication.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/startup/loading_scene_manager.h"

namespace potluck {
namespace {

bool MayInterrupt() {
  return !GM::instance || GM::IsState(GM::GameState::Lobby) || GM::IsState(GM::GameState::LevelSelect);
}

// Out of a room too, as at home.
bool NoMatchUnderWay() { return MayInterrupt() || GM::IsState(GM::GameState::Offline); }

// Opens the page on the notice's object; during start-up, before there is a game, also the reload dialog.
void Interrupt(Component& notice, const std::string& message) {
  if (!MayInterrupt()) return;
  if (!GM::instance) {
    PhotonNetworkManager::ShowSystemDialog(ToUpper(Localization::Term("Common/Error", "Error")), message,
                                           Localization::Term("System/Reload_Game", "Reload game"),
                                           {notice, [] { LocalSaveLoad::Reload(); }});
  }
  if (auto* page = notice.GetComponent<UI_PageBase>()) page->OpenPage();
}

}  // namespace

void InternetNotAccessible::Awake() { pageBase = GetComponent<UI_PageBase>(); }

void InternetNotAccessible::CheckInternetAvailability(bool showNoInternetConnection, Callback<bool> answer,
                                                      UI_PageTracker::Spot tappedAt) {
  NetworkConnection::ConnectedToNetwork([showNoInternetConnection, answer, tappedAt](bool connected) {
    if (!UI_PageTracker::StillAt(tappedAt)) return;
    if (!connected && showNoInternetConnection) ShowNoInternet();
    answer(connected);
  });
}

void InternetNotAccessible::ShowNoInternet() {
  if (pageBase) pageBase->OpenPage();
}

void InternetConnectionNotActive::Awake() {
  OnlineConnectivityButton::InternetConnectionNotActive.Add(GetComponent<UI_PageBase>(), &UI_PageBase::OpenPage);
}

void NoInternetConnection::Awake() {
  Authentication::OnPlayFabAuthError.Add(this, [this] {
    if (MayInterrupt()) Log::Info("Authentication_OnPlayFabAuthError");
    Show();
  });
  LoadingSceneManager::OnNoConnection.Add(this, [this] {
    Log::Info("PlayFabTitleConsumer_OnNoConnection");
    Show();
  });
  // A drop of the link is told once, by why it matters: at once when it takes a room's lobby away; out of a room, only
  // once the server itself cannot be reached again, for the watchdog mends a blip quietly, and a phone off its network
  // plays on, its online buttons answering for themselves. A match tells of it in its own way, with its Reconnect.
  NetworkConnection::OnDisconnected.Add(this, [this] {
    const bool roomLost = GM::IsState(GM::GameState::Lobby) || GM::IsState(GM::GameState::LevelSelect);
    linkLost = linkLost || roomLost;
    dropTold = roomLost || (GM::instance && !GM::IsState(GM::GameState::Offline));
  });
  NetworkConnection::OnServerUnreachable.Add(this, [this] {
    if (!App::HasNetwork() || std::exchange(dropTold, true)) return;
    linkLost = true;
  });
}

// The room that a lost link took away is left first, so that the notice stays over where the player is then: at home,
// or at the start.
void NoInternetConnection::Update() {
  if (!linkLost || (GM::instance && !GM::IsState(GM::GameState::Offline))) return;
  linkLost = false;
  Log::Info("The link to the game's server was lost, and the player is told");
  if (!GM::instance) return Show();
  if (auto* page = GetComponent<UI_PageBase>()) page->OpenPage();
}

// The phone's network is only one of the ways to lose the server: where the phone has one, the server itself is away,
// and the player is told which, by its address.
void NoInternetConnection::Show() {
  if (!App::HasNetwork())
    return Interrupt(*this, Localization::Term("Messages/No_Connection", "No Internet Connection"));
  Interrupt(*this, Localization::Fill("Messages/Server_Unreachable", "The game cannot reach its server at {0}.",
                                      {App::System().serverAddress}));
}

void SaveNotKept::Update() {
  if (told || !LocalSaveLoad::SaveNotKept() || !NoMatchUnderWay()) return;
  told = true;
  Log::Info("The save could not be kept, and the player is told");
  if (auto* page = GetComponent<UI_PageBase>()) page->OpenPage();
}

void WriteRefused::Awake() {
  // A spend beyond the balance is told as what it lacks (`YouNeedMore`), and an upload of an older copy than the
  // account's by loading the newer one.
  PlayFabData::OnWriteRefused.Add(this, [this](const PlayFabData::Write& write) {
    using backend::ErrorCode;
    if (write.refusal != static_cast<int>(ErrorCode::NotEnoughGems) &&
        write.refusal != static_cast<int>(ErrorCode::StaleUpload))
      refused = true;
  });
}

void WriteRefused::Update() {
  if (!refused || !NoMatchUnderWay()) return;
  refused = false;
  Log::Info("The backend refused a write, and the player is told");
  if (auto* page = GetComponent<UI_PageBase>()) page->OpenPage();
}

void NoInternetConnection::ReloadGame() { LocalSaveLoad::Reload(); }

void ServerCannotStore::Awake() { Authentication::OnServerCannotStore.Add(this, &ServerCannotStore::Show); }

void ServerCannotStore::Show() {
  Interrupt(*this, Localization::Term(
                       "Messages/Server_Cannot_Store",
                       "The game's server is working, but it cannot keep your progress just now. Try again later."));
}

}  // namespace potluck
