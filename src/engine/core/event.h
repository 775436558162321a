#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/per_device.h"

namespace potluck {

// The bookkeeping of an event, whatever its arguments.
class Listeners {
 public:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Entry {
    Lifeline owner;
    MethodKey method{};
    bool wired = false;
    std::shared_ptr<const void> callback;
  };
  using Snapshot = std::shared_ptr<const std::vector<Entry>>;

  template <class Method>
  static MethodKey KeyOf([[maybe_unused]] const Method& method) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  void Add(Entry entry);
  void RemoveLast(const Referable& owner, const MethodKey& method);
  void RemoveAllOf(const Referable& owner);
  void RemoveUnwired();

  bool any() const;
  bool anyWired() const;
  // Every change makes a new list, so a raise in progress keeps the one that it began with.
  Snapshot snapshot() const { return entries_; }

 private:
  std::vector<Entry>& Edit();

  std::shared_ptr<std::vector<Entry>> entries_;
};

// Calls its listeners in the order of subscription. A listener ends with its owner, so there is no need to remove it.
//   oven.OnRing.Add(this, &Bell::Ring);        oven.OnRing.Add(this, [this] { ... });        OnRing(*this);
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> callback) { Subscribe(std::move(callback), {}, false); }
  template <class Owner, class Function, class... Bound>
  void Add(Owner&& owner, Function function, Bound... bound) {
    Subscribe({owner, function, bound...}, Listeners::KeyOf(function), false);
  }

  template <class Method>
  void Remove(const Referable* owner, Method method) {
    if (owner) listeners_.RemoveLast(*owner, Listeners::KeyOf(method));
  }
  void Remove(const Referable* owner) {  // all of that owner's listeners
    if (owner) listeners_.RemoveAllOf(*owner);
  }
  void Clear() { listeners_.RemoveUnwired(); }  // what a scene has wired stays

  bool hasListeners() const { return listeners_.any(); }

  void operator()(Args... args) const {
    const Listeners::Snapshot present = listeners_.snapshot();
    if (!present) return;
    for (const Listeners::Entry& entry : *present) {
      (*static_cast<const Callback<Args...>*>(entry.callback.get()))(args...);
    }
  }

 protected:
  void Subscribe(Callback<Args...> callback, Listeners::MethodKey method, bool wired) {
    if (!callback) return;
    Lifeline owner = callback.owner();
    listeners_.Add({std::move(owner), method, wired, std::make_shared<Callback<Args...>>(std::move(callback))});
  }

  Listeners listeners_;
};

// An event that a scene's builder wires: the place where behaviour meets its look.
//   timer.onRing.Wire(steam, &Object::SetActive, true);        timer.onRing.Wire([bell] { bell->Swing(); });
template <class... Args>
class HookOf : public Event<Args...> {
 public:
  void Wire(Callback<Args...> callback) { this->Subscribe(std::move(callback), {}, true); }
  template <class Owner, class Function, class... Bound>
  void Wire(Owner&& owner, Function function, Bound... bound) {
    Wire({owner, function, bound...});
  }

  bool isWired() const { return this->listeners_.anyWired(); }
};

using Hook = HookOf<>;

// An event of a class and not of one component: each device has its own.
template <class... Args>
class StaticEvent {
 public:
  template <class... Listener>
  void Add(Listener&&... listener) const {
    event_->Add(std::forward<Listener>(listener)...);
  }
  template <class... Method>
  void Remove(const Referable* owner, Method... method) const {
    event_->Remove(owner, method...);
  }
  void Clear() const { event_->Clear(); }
  bool hasListeners() const { return event_->hasListeners(); }
  void operator()(Args... args) const { (*event_)(args...); }

 private:
  PerDevice<Event<Args...>> event_;
};

}  // namespace potluck
