#pragma once

#include "engine/core/core.h"
#include "services/login/play_fab_auth_service.h"

namespace potluck {

class PlayFabUI;
class UI_PageBase;

// Decides when to log in to the backend, and then gets the room service its token. Survives scene loads.
class Authentication : public Component {
 public:
  static inline Instance<Authentication> instance;
  static inline PerDevice<bool> loggedIn;  // cleared by whatever reloads the start-up scene
  static inline StaticEvent<> OnPlayFabAuthError;
  static inline StaticEvent<> OnServerCannotStore;  // in place of the error above: the server was reached

  // Set by the scene.
  bool debugMode = false;
  bool lobbyScene = false;                 // it opens and closes the reconnecting page
  Ref<UI_PageBase> reconnectingToPlayFab;  // under this object, so that it survives too
  Ref<PlayFabUI> UI;
  std::string applicationId = "7d0c5f52-90a1-4b6e-8c35-1e64b2a9f0d7";  // at the room service
  bool SilentLogIn = true;
  bool ClearRememberedDetails = false;

  bool disconnected = false;
  bool reconnecting = false;

  void UsernamePasswordLogin();  // with what the login panel holds
  void TransferToFacebook();
  void SetAuthType(Authtypes type) { PlayFabAuthService::SetAuthType(type); }

  void StartReconnecting();  // only after a lost connection, and while not logged in
  void ReconnectToPlayFab();
  void CancelReconnectionToPlayFab();

 private:
  void Awake() override;
  void Initialize();

  void LoadingSceneManager_OnBrindlewickLoaded() const;
  void NetworkConnection_OnDisconnected() { disconnected = true; }
  void OnLoginSuccess(const backend::LoginResult& result);
  void OnPlayFabError(const backend::Error& error) const;
  void ConnectToRooms(const backend::TokenResult& result);
  Routine ReconnectToPlayFabWithDelay(float delay);

  std::string roomUser_;  // whose token the room client had last
};

}  // namespace potluck
