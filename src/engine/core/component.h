#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"

namespace potluck {

// A piece of behaviour on an object. Its constructor runs before it has an object: set-up belongs in Awake.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform; }

  bool enabled() const { return enabled_; }
  bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
  void SetEnabled(bool enabled);
  void DestroyComponent();  // at the end of the frame; its object stays

  template <class T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return object_->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return object_->GetComponentsInChildren<T>(search);
  }

  // Routines run to their first wait at once, and end for good when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
  RoutineHandle StartRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);  // all of that name
  void StopAllRoutines();

  // Timed calls, in game seconds. Unlike routines they go on while the object is inactive, and end with the component.
  //   InvokeRepeating("Tick", 0, 1, {this, &Clock::Tick});
  void Invoke(std::string_view name, float delay, Callback<> call);
  void InvokeRepeating(std::string_view name, float delay, float interval, Callback<> call);
  void CancelInvoke(std::string_view name = {});  // without a name, all
  bool IsInvoking(std::string_view name) const;

 protected:
  virtual void Awake() {}      // once, when its object is first active, even if the component is disabled
  virtual void OnEnable() {}   // whenever it becomes active and enabled
  virtual void Start() {}      // once, before its first Update
  virtual void OnDisable() {}  // whenever it stops being active and enabled, also before OnDestroy
  virtual void OnDestroy() {}  // only if it has been awake; Refs to all that goes with it still hold

  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class World;

  // A component that does not override these is called once, and then left out of the loop.
  virtual void Update() { updates_ = false; }
  virtual void FixedUpdate() { fixedUpdates_ = false; }

  void WakeOnce();
  void RefreshLiveness();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool destroyed_ = false;
  bool listed_ = false;  // in the world's frame loop
  bool updates_ = true;
  bool fixedUpdates_ = true;
};

// Instantiates a template and gives the component T of its root; null when there is none.
template <class T>
T* Instantiate(const Template& which, Object* parent = nullptr, const Builder& prepare = nullptr) {
  const Object* root = Instantiate(which, parent, prepare);
  return root ? root->GetComponent<T>() : nullptr;
}

}  // namespace potluck
