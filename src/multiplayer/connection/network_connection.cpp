#include "multiplayer/connection/network_connection.h"

#include "match/gm.h"
#include "multiplayer/connection/online_connectivity_button.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/multiplayer_join_room_base.h"
#include "online/backend/client.h"
#include "services/login/authentication.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;

constexpr float kLockOut = 4;       // seconds from one attempt to the next
constexpr float kProbeTimeOut = 5;  // seconds

}  // namespace

void NetworkConnection::Awake() {
  if (object().isDestroyed()) return;  // it came with a second manager
  if (Manager::instance) Manager::instance->networkConnection = this;
  MultiplayerJoinRoomBase::OnStartMatchMaking.Add(this, &NetworkConnection::OnAttemptStarted);
  MultiplayerJoinRoomBase::OnStartHosting.Add(this, &NetworkConnection::OnAttemptStarted);
  OnlineConnectivityButton::onInternetConnected.Add(this, &NetworkConnection::OnInternectConnected);
}

// The tutorial's own room needs no link. The mode stays the tutorial's until the player picks another, and a link lost
// at home meanwhile, as the connect after the tutorial can be on the slow frames of the scene that follows, is mended
// as any other. The beat is real time: a phone woken from a freeze, or come out of a long frame, checks on that first
// frame, after the client has found its link closed or silent, and a slow phone checks as often as any.
void NetworkConnection::Update() {
  if (Manager::isTutor() && rooms::Client::Get().offlineMode()) return;
  timer += Time::UnscaledDelta();
  if (timer <= static_cast<float>(heartbeat)) return;
  timer = 0;
  if (GM::IsState(GM::GameState::Offline) || GM::IsState(GM::GameState::Lobby)) Check();
}

// A join or a host waits for the room service: with no link at all it is asked for now, not a check later, and even
// if the watchdog connected a moment ago (the manager drops the link on a cancel, and a wrong code is one), since there
// is nothing to drop. A solo kitchen needs no link.
void NetworkConnection::OnAttemptStarted(GameMode mode, bool) {
  timer = 0;
  if (mode == GameMode::Solo || rooms::Client::Get().isConnected()) return;
  connectingToPhoton = false;
  ConnectToPhoton();
}

void NetworkConnection::Check() {
  if (Manager::instance && !Manager::photonConnectionIsActive()) ConnectToPhoton();  // offline mode counts as active
  if (!*Authentication::loggedIn && auth) {
    auth->StartReconnecting();
    Time::SetScale(1);
  }
}

void NetworkConnection::OnInternectConnected() {
  if (Manager::clientState() != rooms::ClientState::JoinedLobby) ConnectToPhoton();
}

void NetworkConnection::ConnectToPhoton(float) {
  if (std::exchange(connectingToPhoton, true)) return;
  if (rooms::Client::Get().isConnected()) {
    Log::Info("ReconnectToPhotonWithDelay");
    Manager::ForceDisconnectFromPhoton();
  }
  Manager::ConnectToBestRegion(/*force=*/true);
  Invoke("reconnectTimer", kLockOut, {this, [this] { connectingToPhoton = false; }});
}

void NetworkConnection::ConnectedToNetwork(Callback<bool> answer) {
  backend::Client::Get().Probe(kProbeTimeOut, std::move(answer));
}

}  // namespace potluck
