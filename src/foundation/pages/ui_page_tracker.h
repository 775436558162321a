#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class UI_PageBase;
class UI_PageGroup;

// Keeps the stack of opened pages and runs the back key.
//
// Every open page belongs to the page it was opened over, popups included: closing a page closes what was opened over
// it, however many, and the back key acts on the page on top first: a page that knows no back, such as a banner,
// passes it on to the page below. Loading pages are passed by: they take the
// back key while they show, but nothing opened meanwhile belongs to them.
//
// A page leaves the stack by going back, or with the page it belongs to; one closed by its own button keeps its place
// under an open page, to come back when that one goes, but the back key never acts on it.
class UI_PageTracker : public Component {
 public:
  static inline Instance<UI_PageTracker> instance;

  // The stack.
  void Back();                        // closes the top page, unless it cannot be closed, and reopens the one below
  void BackWithoutShowingPrevious();  // closes the top page whatever it is
  // What the back key does to `page` itself, from one of its own buttons: nothing once it has closed, such as a
  // purchase dialog that its purchase closed on the way back to the page it was opened from, which is then the top.
  void BackFrom(UI_PageBase& page);
  bool PageInOpenedList(const UI_PageBase* page) const;
  void ClearDestroyedTrackingPages();

  // Belonging.
  std::vector<UI_PageBase*> PagesOnTop() const;  // the open pages that are shown, the one drawn over the others first
  UI_PageBase* OwnerOf(const UI_PageBase& page) const;
  UI_PageBase* FirstPage();  // the bottom of the stack
  // Closes every page opened over `page`, the latest first. After a delay, they close then and own nothing meanwhile:
  // what opens in between belongs to `page`.
  void CloseOver(UI_PageBase& page, float delay = 0);

  // Where a tap was made, for what answers it later, such as a check of the connection: the answer acts only while the
  // player is still there, so that it opens nothing over a page that the player went to meanwhile, nor over one that
  // they went back to. Taps of one frame come in turn, so a page that opens in the frame of the tap covers it too.
  struct Spot {
    Ref<UI_PageBase> page;  // the open page that the tapped thing lies on
    bool onPage = false;    // without one, the player is always there
    int64_t frame = 0;
  };
  static Spot SpotOf(const Component& tapped);
  static bool StillAt(const Spot& spot);

  std::vector<Ref<UI_PageBase>> PagesOpened;  // bottom first

 private:
  struct Opened {
    Ref<UI_PageBase> page;
    Ref<UI_PageBase> over;  // what it belongs to
    int64_t frame = 0;      // when it opened
    int release = 0;        // the closing that it is to go with, if any; meanwhile it owns nothing new
  };

  void Awake() override;
  void Update() override;
  void OnBackKey();
  void Track(UI_PageBase& page, bool track);
  void Untrack(UI_PageBase& page);
  void CloseOwnedBy(const UI_PageBase& page, UI_PageBase* owner);
  void CloseReleased(int release);
  Routine CloseReleasedAfter(float delay, int release);
  bool IsOver(const Opened& entry, const UI_PageBase& page) const;
  UI_PageBase* NewOwner(const UI_PageBase& opening) const;
  UI_PageBase* LiveTop();
  UI_PageBase* CloseTop();

  std::vector<Opened> opened_;  // in the order opened
  int releases_ = 0;
};

}  // namespace potluck
