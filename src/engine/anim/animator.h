#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace potluck {

class Animator;
class TrackTarget;

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  std::string trigger;                        // leads here from any state, this one too
  std::function<bool(const Animator&)> when;  // while it holds, leads here from any other state
  std::string next;                           // follows when the clip has ended
  std::string speedParameter;                 // a float that multiplies the speed; 1 until it is set
  std::function<void(Animator&)> onEnter;
  std::function<void(Animator&)> onUpdate;  // at every step in this state
};

// Plays one of its named states at a time. Every activation starts over in the first state, with no parameters set.
// What a state moved goes back to rest when the state is left.
//   animator.states = {{.name = "Idle"}, {.name = "Hop", .clip = hop, .trigger = "Hop", .next = "Idle"}};
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Set by the scene.
  std::vector<AnimatorState> states;
  float speed = 1;
  bool unscaledTime = false;

  bool hasController() const { return !states.empty(); }
  bool isInitialized() const { return hasController() && isActiveAndEnabled(); }

  // The current state.
  const std::string& stateName() const;
  bool IsIn(std::string_view name) const { return stateName() == name; }
  float normalizedTime() const;  // in clip lengths; keeps growing past 1

  // Both change the state at once; its enter callback comes at the next step. Neither acts unless initialized.
  void Play(std::string_view name, float normalizedTime = 0);
  void CrossFade(std::string_view name);  // of zero time: like Play, but leaves that state running if it is current

  // Parameters share one namespace, so a pending trigger reads as a true bool. They can be set only while initialized.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name, float unset = 0) const;

 private:
  friend class Animators;

  struct Parameter {
    std::string name;
    float value;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Step();
  void FollowTransitions();
  void Advance();
  void RaiseCues(double from, double to);
  void Enter(int state);
  void Sample();

  std::vector<Parameter> parameters_;  // in the order set
  std::vector<TrackTarget> targets_;   // of the current clip, found when it is first sampled
  int state_ = 0;
  int entries_ = 0;  // counts changes of state, so that a step notices one made by a callback
  double time_ = 0;  // seconds in the state
  bool entering_ = true;
  bool settled_ = false;  // the clip's last pose has been written
  bool listed_ = false;
};

// Gives an object an animator with this one state, played from each activation.
Animator& Animate(Object& object, AnimationClip clip);

}  // namespace potluck
