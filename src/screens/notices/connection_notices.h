#pragma once

#include "engine/core/core.h"
#include "foundation/pages/ui_page_tracker.h"

namespace potluck {

class UI_PageBase;

// The page that tells why something which needs the internet has not happened. It sits on that page's object.
class InternetNotAccessible : public Component {
 public:
  static inline Instance<UI_PageBase> pageBase;

  // Answers in a later frame. When the answer is no, the page opens first, if wanted. Asked on behalf of a tap, it
  // neither answers nor opens the page once the player has gone on from where the tap was.
  static void CheckInternetAvailability(bool showNoInternetConnection, Callback<bool> answer,
                                        UI_PageTracker::Spot tappedAt = {});
  static void ShowNoInternet();

 private:
  void Awake() override;
};

// Opens the page on its object when the online button finds no internet.
class InternetConnectionNotActive : public Component {
 private:
  void Awake() override;
};

// Opens the page on its object when a login fails in the menus or a room's lobby, and when the connection to the game's
// server is lost: in a room's lobby, once the room it took away is left; at Home, once the server cannot be reached
// again. During start-up it also shows the reload dialog.
class NoInternetConnection : public Component {
 public:
  void ReloadGame();

 private:
  void Awake() override;
  void Update() override;
  void Show();

  bool linkLost = false;  // and not told yet
  bool dropTold = true;   // the last drop of the link, by the notice or by a room's own
};

// Opens the page on its object, as soon as no match is under way, when the backend has refused a write that the phone
// had shown as done, such as a grant: what the screen showed of it was not kept. The download that follows shows what
// the account holds.
class WriteRefused : public Component {
 private:
  void Awake() override;
  void Update() override;

  bool refused = false;  // and not told yet
};

// Opens the page on its object when the server answers but cannot store what it is asked to, as with a damaged
// database, unless a match is under way. During start-up it also says so in the reload dialog. The network is fine
// then, so it is never told as a lost connection.
class ServerCannotStore : public Component {
 private:
  void Awake() override;
  void Show();
};

// Opens the page on its object once in a run, as soon as no match is under way, after a write of the save file has
// failed.
class SaveNotKept : public Component {
 private:
  void Update() override;

  static inline PerDevice<bool> told;
};

}  // namespace potluck
