/*
 * Runs the login of the game from one object that outlives its scene. Awake may store the silent
 * way to log in, Initialize subscribes to the loading, login and connection events, and the
 * loading scene's event starts the login. A success is followed by a request for a room token,
 * with which the room client gets its credentials and connects; an error is turned into one of two
 * events. After a lost connection, StartReconnecting tries a silent login again while the lobby
 * shows its reconnecting page.
 */
#include "services/login/authentication.h"

#include "engine/ui/input_field.h"
#include "foundation/pages/ui_page_base.h"
#include "multiplayer/connection/network_connection.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "online/backend/client.h"
#include "screens/settings/play_fab_ui.h"
#include "services/startup/loading_scene_manager.h"

namespace potluck {
namespace {

constexpr float kReconnectDelay = 1;  // seconds

PlayFabAuthService& AuthService() { return PlayFabAuthService::Instance(); }

}  // namespace

void Authentication::Awake() {
  if (instance) {
    instance->UI = UI;  // the old panel went with its scene
    instance->Initialize();
    return object().Destroy();
  }
  instance = this;
  object().SurviveSceneLoads();
  // Stored before Initialize, which puts None in its place when the remembered details are to be
  // cleared.
  if (SilentLogIn) SetAuthType(Authtypes::Silent);
  Initialize();
}

void Authentication::Initialize() {
  if (ClearRememberedDetails) {
    AuthService().UnlinkSilentAuth();
    PlayFabAuthService::ClearRememberMe();
    SetAuthType(Authtypes::None);
  }
  AuthService().InitializeFacebook(false);

  const auto listenOnce = [this](const auto& event, auto handler) {
    // Initialize runs again on the surviving object with each new copy; without the Remove, a
    // handler would be called twice for one event.
    event.Remove(this);
    event.Add(this, handler);
  };
  listenOnce(LoadingSceneManager::OnPublisherLoaded, &Authentication::LoadingSceneManager_OnBrindlewickLoaded);
  listenOnce(PlayFabAuthService::OnLoginSuccess, &Authentication::OnLoginSuccess);
  listenOnce(PlayFabAuthService::OnPlayFabError, &Authentication::OnPlayFabError);
  listenOnce(NetworkConnection::OnDisconnected, &Authentication::NetworkConnection_OnDisconnected);
}

void Authentication::LoadingSceneManager_OnBrindlewickLoaded() const {
  if (SilentLogIn && !loggedIn) AuthService().Authenticate();
}

void Authentication::UsernamePasswordLogin() {
  if (!UI) return;
  PhotonNetworkManager::ForceDisconnectFromPhoton();
  AuthService().Email = UI->usernameInput->text;
  AuthService().Password = UI->passwordInput->text;
  AuthService().Authenticate(Authtypes::EmailAndPassword);

  const PhotonNetworkManager* manager = PhotonNetworkManager::instance;
  if (manager && manager->networkConnection) manager->networkConnection->ConnectToPhoton(0);
}

void Authentication::TransferToFacebook() {
  Log::Info("Start transfer facebook");
  AuthService().Authenticate(Authtypes::Facebook);
}

void Authentication::OnLoginSuccess(const backend::LoginResult& result) {
  if (debugMode) Log::Info("Logged In as: {}", result.playerId);
  loggedIn = true;
  if (lobbyScene) disconnected = false;
  CancelReconnectionToPlayFab();
  backend::Client::Get().Send(backend::GetMultiplayerToken{applicationId}, {this, &Authentication::ConnectToRooms},
                              {this, &Authentication::OnPlayFabError});
}

void Authentication::ConnectToRooms(const backend::TokenResult& result) {
  rooms::Client& client = rooms::Client::Get();
  const std::string& player = PlayFabAuthService::PlayFabId;
  client.SetCredentials({applicationId, player, result.token});
  if (client.offlineMode()) return;
  // The exchange returns the old player while it stores the new one: from A to A the connection
  // stays, from A to B it is dropped, and the first login, which finds an empty name, also takes
  // this path.
  if (std::exchange(roomUser_, player) != player) client.Disconnect();  // it may still be on as the old account
  PhotonNetworkManager::ConnectToBestRegion(false);
}

void Authentication::OnPlayFabError(const backend::Error& error) const {
  Log::Error(error.Report());
  if (error.code == static_cast<int>(backend::ErrorCode::StorageFailed)) return OnServerCannotStore();
  OnPlayFabAuthError();
}

void Authentication::StartReconnecting() {
  if (loggedIn || !SilentLogIn || !disconnected || !lobbyScene) return;
  reconnecting = true;
  ReconnectToPlayFab();
}

void Authentication::ReconnectToPlayFab() { StartRoutine(ReconnectToPlayFabWithDelay(kReconnectDelay)); }

Routine Authentication::ReconnectToPlayFabWithDelay(float delay) {
  if (lobbyScene && reconnectingToPlayFab) reconnectingToPlayFab->OpenPage();
  co_await Seconds(delay);
  // Naming the type also stores it, so a stored e-mail login is replaced by the silent one. One
  // call makes one attempt; a failure comes back through OnPlayFabError.
  AuthService().Authenticate(Authtypes::Silent);
}

void Authentication::CancelReconnectionToPlayFab() {
  if (!lobbyScene) return;
  reconnecting = false;
  if (reconnectingToPlayFab) reconnectingToPlayFab->ClosePage();
}

}  // namespace potluck
