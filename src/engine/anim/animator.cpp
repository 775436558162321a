#include "engine/anim/animator.h"

#include <ranges>

#include "engine/anim/track_target.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace potluck {
namespace {

int FindState(const std::vector<AnimatorState>& states, std::string AnimatorState::* field, std::string_view value) {
  const auto found = std::ranges::find(states, value, field);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace

// Steps the active animators, in the order enabled.
class Animators final : public Service {
 public:
  void Enlist(Animator& animator) {
    if (!std::exchange(animator.listed_, true)) active_.emplace_back(animator);
  }

  void Animate() override {
    // By index: an animator that a callback activates takes its first pose before it is drawn.
    for (size_t i = 0; i < active_.size(); ++i) {
      if (Animator* animator = active_[i]; animator && animator->isInitialized()) animator->Step();
    }
    std::erase_if(active_, [](Animator* animator) {
      if (animator) animator->listed_ = animator->isActiveAndEnabled();
      return !animator || !animator->listed_;
    });
  }

 private:
  std::vector<Ref<Animator>> active_;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() { Service::Of<Animators>().Enlist(*this); }

// Starting over here, not in OnEnable, keeps what others ask for while the object is waking.
void Animator::OnDisable() {
  parameters_.clear();
  Enter(0);
}

const std::string& Animator::stateName() const {
  static const std::string kNone;
  return hasController() ? states[state_].name : kNone;
}

float Animator::normalizedTime() const {
  return hasController() ? static_cast<float>(time_ / states[state_].clip.length()) : 0;
}

void Animator::Play(std::string_view name, float normalizedTime) {
  if (!isInitialized()) return;
  const int state = FindState(states, &AnimatorState::name, name);
  if (state < 0) return Log::Warning("{} has no animator state \"{}\"", object().path(), name);
  Enter(state);
  time_ = normalizedTime * states[state].clip.length();
}

void Animator::CrossFade(std::string_view name) {
  if (!IsIn(name)) Play(name);
}

void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }

void Animator::ResetTrigger(std::string_view name) {
  std::erase_if(parameters_, [&](const Parameter& parameter) { return parameter.name == name; });
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!isInitialized()) return;
  ResetTrigger(name);
  parameters_.push_back({std::string(name), value});
}

float Animator::GetFloat(std::string_view name, float unset) const {
  const auto found = std::ranges::find(parameters_, name, &Parameter::name);
  return found == parameters_.end() ? unset : found->value;
}

void Animator::Enter(int state) {
  for (TrackTarget& target : targets_ | std::views::reverse) target.Restore();
  targets_.clear();
  state_ = state;
  ++entries_;
  time_ = 0;
  entering_ = true;
  settled_ = false;
}

// Any callback may play another state or deactivate the object, so each stage looks again.
void Animator::Step() {
  constexpr int kMostEntries = 8;  // a step; only states that enter one another for ever reach it

  FollowTransitions();
  if (!entering_) Advance();
  for (int i = 0; i < kMostEntries && isInitialized() && std::exchange(entering_, false); ++i) {
    if (states[state_].onEnter) states[state_].onEnter(*this);
  }
  if (!isInitialized()) return;
  // A clip that does not loop moves something new until its last pose is written.
  if (!settled_ && !states[state_].clip.loops()) Time::Wake();
  Sample();
  if (states[state_].onUpdate) states[state_].onUpdate(*this);
}

// At most one a step: the oldest pending trigger, else a condition, else the end of the clip.
void Animator::FollowTransitions() {
  for (const Parameter& parameter : parameters_) {
    const int state = parameter.value != 0 ? FindState(states, &AnimatorState::trigger, parameter.name) : -1;
    if (state < 0) continue;
    ResetTrigger(states[state].trigger);
    return Enter(state);
  }
  for (int state = 0; state < Count(states); ++state) {
    if (state != state_ && states[state].when && states[state].when(*this)) return Enter(state);
  }
  if (!states[state_].next.empty() && normalizedTime() >= 1) Play(states[state_].next);
}

void Animator::Advance() {
  const AnimatorState& state = states[state_];
  if (state.clip.loops() && Time::Resting()) return;  // an ornament holds its pose while the screen rests
  const float rate = speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter, 1));
  const double before = time_;
  time_ += rate * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  RaiseCues(before, time_);
}

void Animator::RaiseCues(double from, double to) {
  const AnimationClip& clip = states[state_].clip;
  const int entries = entries_;
  for (const AnimationClip::Cue& cue : clip.cues()) {
    // The cue's first moment after `from`; one at the very start counts for the first step.
    double moment = cue.time;
    if (clip.loops() && from > 0) moment += (std::floor((from - cue.time) / clip.length()) + 1) * clip.length();
    if ((moment > from || from == 0) && moment <= to && to > from) cue.call();
    if (entries != entries_) return;
  }
}

void Animator::Sample() {
  if (settled_) return;
  const AnimationClip& clip = states[state_].clip;
  if (targets_.empty()) {
    for (const AnimationClip::Track& track : clip.tracks()) targets_.emplace_back(object(), track);
  }
  const auto time = static_cast<float>(clip.loops() ? std::fmod(time_, clip.length()) : time_);
  for (size_t i = 0; i < targets_.size(); ++i) targets_[i].Write(clip.tracks()[i], time);
  settled_ = !clip.loops() && time >= clip.length();
}

Animator& Animate(Object& object, AnimationClip clip) {
  Animator& animator = object.AddComponent<Animator>();
  animator.states.push_back({.name = "Play", .clip = std::move(clip)});
  return animator;
}

}  // namespace potluck
