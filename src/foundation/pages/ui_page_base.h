#pragma once

#include "engine/core/core.h"

namespace potluck {

class UI_PageGroup;

// A screen or popup that is opened and closed. It draws nothing itself: its scene wires the hooks to a panel.
class UI_PageBase : public Component {
 public:
  using PageEvents = StaticEvent<UI_PageBase&, bool /*trackForBack*/>;
  static inline PageEvents PageOpen, PageClose;         // before the page's own hook
  static inline PageEvents OnPageOpened, OnPageClosed;  // after it

  // Each does nothing when the page is in that state already. Overrides call the base.
  virtual void OpenPage();
  virtual void ClosePage();

  bool isOpened = false;
  Ref<UI_PageGroup> pageGroupView;  // set by the group

  // Set by the scene.
  bool debugMode = false;
  bool debugThis = false;
  bool openOnEnable = false;
  bool openOnStart = false;
  bool trackForBack = true;    // goes on the back stack when it opens
  bool cannotClose = false;    // by the back key
  bool closeOnBack = false;    // off the stack, as a popup, and yet the back key closes it while it is on top
  Ref<UI_PageBase> ownerPage;  // the page it belongs to wherever it opens, even before that one; else the page below
  Hook OpenPageEvent, ClosePageEvent;
  Hook BackPageEvent;  // what the back key does while the page is on top, when its own Close does more than close it
  Hook OpenPageEventSolo, ClosePageEventSolo;  // replace those in solo and tutorial play, if the scene has wired them

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  bool isDebugging() const { return debugMode || debugThis; }
  void OpenAfresh();
  void TakeTaps(bool take);
};

}  // namespace potluck
