#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class UI_PageBase;
class UI_PageGroup;

// Keeps the stack of opened pages and runs the back key. A page leaves the stack only by going back, not by closing.
class UI_PageTracker : public Component {
 public:
  static inline Instance<UI_PageTracker> instance;

  void Back();                        // closes the top page, unless it cannot be closed, and reopens the one below
  void BackWithoutShowingPrevious();  // closes the top page whatever it is
  bool PageInOpenedList(const UI_PageBase* page) const;
  void ClearDestroyedTrackingPages();

  std::vector<Ref<UI_PageBase>> PagesOpened;  // bottom first

 private:
  void Awake() override;
  void Update() override;
  void OnBackKey();
  bool PageOverTheLobby();
  void Track(UI_PageBase& page, bool track);
  UI_PageBase* LiveTop();
  UI_PageBase* CloseTop();
};

}  // namespace potluck
