#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

class Button;
class InputField;
class Text;
class UI_Controller_Hide_All;

// Shows the rows of the design data that the last import could not match.
class DebugSync : public Component {
 public:
  static inline Instance<DebugSync> instance;  // the newest
  static inline StaticEvent<> OnSync;

  void AddErrorLog(const std::string& log);
  void ClearLog();

  // Set by the scene.
  Ref<Text> debugLogtext;

 private:
  void Awake() override;
};

// Fills the login form with a test account and signs in.
class QuarnQuickLogIn : public Component {
 public:
  void QuickLogIn();

  // Set by the scene, from the development environment's settings.
  std::string email, pw;
  Ref<InputField> emailInput, pwInput;
  Ref<Button> LoginButton;
  Ref<Object> tick;  // for a successful login

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine AfterLogin();
};

// A marker under the finger, for recordings.
class TouchVisualiser : public Component {
 public:
  // Set by the scene.
  Ref<Object> touchVisual;

  bool isTouching = false;

 private:
  void Awake() override { object().SurviveSceneLoads(); }
  void Update() override;
};

// A pointing finger drawn where the mouse is pressed, for recordings made on a computer.
class FingerDisplay : public Component {
 public:
  static inline Instance<FingerDisplay> instance;
  static inline PerDevice<int> FingerVersion;  // 0 none, 1 the first finger, any other the second

  static void FingerVersionChange(int number);

  // Set by the scene: two pictures, each with a group of panels that show and hide it.
  Ref<Object> CenterPoint, CenterPoint_2;

 private:
  void Awake() override;
  void Update() override;

  Object* Chosen() const;
  UI_Controller_Hide_All* GroupOf(const Object* finger) const;
  void HideAll(const Object* finger) const;
  bool wasHeld = false;
};

// Logs when its object comes and goes.
class DebugScript : public Component {
 public:
  bool onEnable_onDisable = false;
  std::string debug_text;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace potluck
