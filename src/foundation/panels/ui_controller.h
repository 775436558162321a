#pragma once

#include "engine/core/core.h"

namespace potluck {

class Animator;

// A panel that is shown and hidden by its animator's states "Show" and "Hide". Without an animator both end at once.
// AddPanel (panel_motion.h) puts the two on an object.
class UIController : public Component {
 public:
  enum class OnHideAction { None, Disable, Destory };

  // The animator's states; the last two are also the triggers that lead to them.
  static constexpr const char* kInit = "Init";
  static constexpr const char* kShow = "Show";
  static constexpr const char* kHide = "Hide";

  virtual void Show();
  virtual void Hide();
  virtual void OnShow();  // showing has ended
  virtual void OnHide();  // hiding has ended

  // The callback runs once, when showing next ends.
  void ShowThen(Callback<> callback);

  bool isShow() const;  // showing or shown
  void SetIsShow(bool show);
  bool isPlaying() const;
  bool isValidController() const;
  bool canTransitionToSelf() const;
  Animator* animator() const;

  // Set by the scene.
  bool showOnAwake = true;  // at every activation
  bool hideOnAwake = false;
  OnHideAction onHideAction = OnHideAction::Disable;
  Hook onStartShow, onStartHide;  // at every call of Show and Hide
  Hook onShow, onHide;            // at their ends

 private:
  bool hasController() const;
  void Withdraw(std::string_view trigger);

  Event<> disposableOnShow;
  mutable Ref<Animator> animator_;
};

}  // namespace potluck
