#pragma once

#include "engine/core/core.h"
#include "match/game_mode.h"

namespace potluck {

class Authentication;

// The watchdog. Outside a match it keeps the game connected to the room service and signed in to the backend.
class NetworkConnection : public Component {
 public:
  // The watchdog mends a lost connection quietly, and so raises neither.
  static inline StaticEvent<> OnDisconnected;
  static inline StaticEvent<> OnNoConnection;
  // A connect after the link dropped could not reach the room service: the server is away, not just the link.
  static inline StaticEvent<> OnServerUnreachable;

  // Set by the scene.
  int heartbeat = 8;  // real seconds between checks
  Ref<Authentication> auth;

  // Drops whatever connection there is and connects to the best region at once, unless it did so a moment ago.
  void ConnectToPhoton(float /*delay*/ = 0);

  // Can the backend be reached? The answer always comes later.
  static void ConnectedToNetwork(Callback<bool> answer);

 private:
  void Awake() override;
  void Update() override;

  void OnAttemptStarted(GameMode mode, bool rejoining);
  void OnInternectConnected();
  void Check();

  float timer = 0;                  // real seconds since the last check
  bool connectingToPhoton = false;  // the last attempt is still fresh
};

}  // namespace potluck
