#pragma once

#include "engine/core/core.h"

namespace potluck {

// Hooks for the moments of an object's life.
class GameObjectEvents : public Component {
 public:
  Hook onAwake, onStart, onEnable, onDisable, onDestroy;
  Hook onDelayedStart, onDelayedEnable;  // at the end of the following frame

  // Each logs its moment.
  bool debugAwake = false;
  bool debugStart = false;
  bool debugEnable = false;
  bool debugDisable = false;
  bool debugDestroy = false;

 private:
  void Awake() override { Raise(onAwake, debugAwake, "Awake"); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { Raise(onDisable, debugDisable, "Disable"); }
  void OnDestroy() override { Raise(onDestroy, debugDestroy, "Destroy"); }
  void Raise(const Hook& hook, bool debug, std::string_view moment) const;
  Routine RaiseLater(const Hook* hook);
};

}  // namespace potluck
