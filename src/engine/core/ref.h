#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace potluck {

class Referable;

// Tells whether something is still alive, and outlives it to say no.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Referable& target);
  Lifeline(const Lifeline& other) : knot_(other.knot_) {
    if (knot_) ++knot_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : knot_(std::exchange(other.knot_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(knot_, other.knot_);
    return *this;
  }
  ~Lifeline() {
    if (knot_ && --knot_->holders == 0) delete knot_;
  }

  bool alive() const { return knot_ && knot_->alive; }
  bool cut() const { return knot_ && !knot_->alive; }  // it had a target, which is gone
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Referable;
  struct Knot {
    int holders = 1;
    bool alive = true;
  };
  Knot* knot_ = nullptr;
};

// Base of whatever a Ref can point at and a listener can belong to: objects, components and services.
class Referable {
 public:
  Referable() { lifeline_.knot_ = new Lifeline::Knot; }
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() { Expire(); }
  void Expire() { lifeline_.knot_->alive = false; }

 private:
  friend class Lifeline;
  Lifeline lifeline_;
};

inline Lifeline::Lifeline(const Referable& target) : Lifeline(target.lifeline_) {}

[[noreturn]] void StopAtEmptyRef(const char* signature);

// A pointer that reads as null once its target is destroyed. It converts to and from T*, so it is tested and compared
// like one. Following an empty one stops the program and names the type. T may be only declared where a Ref is held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), lifeline_(target ? Lifeline(*target) : Lifeline()) {}
  template <class U>
    requires std::derived_from<U, Referable> && std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return lifeline_.alive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifeline_.alive()) StopAtEmptyRef(__PRETTY_FUNCTION__);
    return target_;
  }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace potluck

// Lets the range algorithms compare a Ref with a plain pointer.
template <class T>
struct std::common_type<potluck::Ref<T>, T*> : std::type_identity<T*> {};
template <class T>
struct std::common_type<T*, potluck::Ref<T>> : std::type_identity<T*> {};
