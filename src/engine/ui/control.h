#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_part.h"

namespace potluck {

// Something to tap. It sinks under the finger, and dims while it is not interactable.
class Control : public UiPart<Control, &UiParts::control>,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler {
 public:
  // Raised for every tap that a control accepts, before the control acts on it.
  static inline StaticEvent<Control&> OnAnyClick;

  bool interactable = true;
  bool sinks = true;  // off for backdrops and other large areas
  Color disabledTint{0.62f, 0.62f, 0.62f};

  bool IsInteractable() const;  // also asks the canvas groups above
  // How deep it is drawn, from 0 to 1. Its transform is left alone, for animators and layout.
  float depth() const;

 protected:
  virtual void OnTap() = 0;
  void OnDisable() override;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool held_ = false;
  double risenAt_ = 0;  // real time
};

}  // namespace potluck
