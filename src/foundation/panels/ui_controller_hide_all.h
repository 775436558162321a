#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class UIController;

// Shows and hides a group of panels together, and tells when any and when all of them are done.
class UI_Controller_Hide_All : public Component {
 public:
  using NoArg = Event<>;

  void CallAllChildShow();
  void CallAllChildHide();

  // For code; each is raised after the hook of the same name.
  NoArg OnAnyChildDoneShow, OnAnyChildDoneHide, OnAllChildDoneShow, OnAllChildDoneHide;

  // Set by the scene.
  bool collectFromChild = true;  // the group is the active panels in and under this object
  bool showAllUI_controllerOnEnable = false;
  std::vector<Ref<UIController>> list;
  Hook onAnyChildDoneShow, onAnyChildDoneHide, onAllChildDoneShow, onAllChildDoneHide;

 private:
  enum class UI_State { Unknown, Shown, Hidden };  // what a member finished last

  void Awake() override { Init(); }
  void OnEnable() override;
  void Init();
  void CallAll(void (UIController::*operation)());
  bool Record(int member, UI_State state);
  void OnMemberShown(int member);
  void OnMemberHidden(int member);

  std::vector<UI_State> uiStateList;
  bool doneInit = false;
};

}  // namespace potluck
