#pragma once

#include "engine/core/core.h"

namespace potluck {

// Raises its hook once, when it starts.
class DoOnStart : public Component {
 public:
  Hook ComponentToDo;

 private:
  void Start() override { ComponentToDo(); }
};

// A switch that raises the hook of its state when it wakes and whenever it is flipped.
class Toggler : public Component {
 public:
  bool Toggle_Status = false;
  Hook ifToggle_On, ifToggle_Off;

  void ToggleIt();

 private:
  void Awake() override { Announce(); }
  void Announce() const { Toggle_Status ? ifToggle_On() : ifToggle_Off(); }
};

// Raises the hook of its state, then flips.
class TriggerBoolEventSwitch : public Component {
 public:
  bool TriggerBool = false;
  Hook OnBool_true, OnBool_false;

  void TriggerThis();
};

// Sets its object's activity when it starts.
class ToggleMe : public Component {
 public:
  bool IsActive = false;

  void Toggle() { object().SetActive(false); }

 private:
  void Start() override { object().SetActive(IsActive); }
};

// Passes a call on, unless one has passed within the cool-down.
class CalledOnceWithCoolDown : public Component {
 public:
  float coolDown = 1;  // seconds
  Hook onInvoke;

  void InvokeThis();

 private:
  void Update() override { coolDownCount = std::max(coolDownCount - Time::Delta(), 0.f); }

  float coolDownCount = 0;
};

}  // namespace potluck
