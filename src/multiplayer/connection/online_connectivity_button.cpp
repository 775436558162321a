/*
 * Probes the backend after a tap and, if checkPhoton is set, also waits for the lobby before
 * Report raises the outcome. Checking and TimeOut share the countdown in time.
 */
#include "multiplayer/connection/online_connectivity_button.h"

#include "multiplayer/connection/network_connection.h"
#include "online/rooms/client.h"

namespace potluck {
namespace {

constexpr int kLobbyWait = 6;  // seconds

bool InLobby() { return rooms::Client::Get().state() == rooms::ClientState::JoinedLobby; }

}  // namespace

void OnlineConnectivityButton::CheckInternetConnection() {
  tappedAt_ = UI_PageTracker::SpotOf(*this);
  NetworkConnection::ConnectedToNetwork({this, &OnlineConnectivityButton::OnProbeAnswered});
}

void OnlineConnectivityButton::OnProbeAnswered(bool reachable) {
  if (!reachable || !checkPhoton) return Report(reachable);
  // Ends an earlier countdown, as two at once would both lower time.
  StopAllRoutines();
  StartRoutine(Checking());
}

Routine OnlineConnectivityButton::Checking() {
  // Must start before the wait: it sets time to 6, and a leftover 0 would end the wait at once as
  // a failure.
  StartRoutine(TimeOut());
  co_await Until([this] { return time == 0 || InLobby(); });
  Report(time != 0);
}

Routine OnlineConnectivityButton::TimeOut() {
  for (time = kLobbyWait; time > 0; --time) co_await Seconds(1);
}

void OnlineConnectivityButton::Report(bool connected) {
  if (!UI_PageTracker::StillAt(tappedAt_)) return;
  if (connected) {
    OnInternetConnected();
    onInternetConnected(analyticsId);
  } else {
    OnInternetNotConnected();
    InternetConnectionNotActive();
  }
}

}  // namespace potluck
