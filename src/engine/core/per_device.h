// What reads as a static is stored per device, so that several phones can run in one process.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace potluck {

// One numbered place in every device. The number is drawn while the program starts.
class DeviceSlot {
 public:
  DeviceSlot();
  DeviceSlot(const DeviceSlot&) = delete;

  void* Find() const;  // null until the current device has filled it
  void* Fill(void* value, void (*destroy)(void*)) const;

 private:
  int index_;
};

// A static variable, made at its first use on each device.
//   static inline PerDevice<SaveData> data;      data->coins += 5;
//   static inline PerDevice<int> lives{3};       lives = lives - 1;
template <class T>
class PerDevice {
 public:
  PerDevice() = default;
  explicit PerDevice(T initial) : initialise_([initial](T& value) { value = initial; }) {}

  T& operator*() const {
    if (void* value = slot_.Find()) return *static_cast<T*>(value);
    T& value = *static_cast<T*>(slot_.Fill(new T(), [](void* old) { delete static_cast<T*>(old); }));
    if (initialise_) initialise_(value);
    return value;
  }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }
  const PerDevice& operator=(T value) const {
    **this = std::move(value);
    return *this;
  }

 private:
  DeviceSlot slot_;
  std::function<void(T&)> initialise_;
};

// The single instance of a component. It empties by itself when that component is destroyed.
//   static inline Instance<Oven> instance;       void Awake() override { instance = this; }
template <class T>
class Instance {
 public:
  T* get() const { return ref_->get(); }
  operator T*() const { return get(); }
  T& operator*() const { return **ref_; }
  T* operator->() const { return &**ref_; }
  const Instance& operator=(T* target) const {
    *ref_ = target;
    return *this;
  }

 private:
  PerDevice<Ref<T>> ref_;
};

}  // namespace potluck
