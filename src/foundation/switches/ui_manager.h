#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace potluck {

class CanvasGroup;
class UIController;

// A full-screen panel, and which of its transitions the home screen follows.
class CanvasController : public Component {
 public:
  enum class TransitionState { Toggle, OpenOnly, CloseOnly };

  std::string canvasName;
  Ref<UIController> uiController;
  TransitionState State = TransitionState::Toggle;

  UIController* controller() const;
};

// Dims the home screen while a full-screen panel comes in, and stops drawing it while it is covered.
class UIManager : public Component {
 public:
  Ref<CanvasGroup> homeCanvas;
  std::vector<Ref<CanvasController>> canvasControllers;
  Ref<UIController> overlay;

 private:
  void Start() override;
  void SetHomeAlpha(float alpha);
};

}  // namespace potluck
