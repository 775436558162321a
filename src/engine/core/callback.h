#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace potluck {

// The thing meant by a reference, a pointer, a Ref or an Instance; null when there is none.
template <class Target>
auto* Pointee(Target&& target) {
  using Plain = std::remove_cvref_t<Target>;
  if constexpr (std::is_pointer_v<Plain>) {
    return target;
  } else if constexpr (std::is_base_of_v<Referable, Plain>) {
    return &target;
  } else {
    return target.get();
  }
}

// A function that belongs to a component: once that is destroyed, calling it does nothing. The function may leave out
// the arguments altogether. Take one wherever an answer comes later.
//   Fetch({this, &Shop::OnPrices});       Fetch({this, [this](int price) { ... }});
//   Callback<>{panel, &Object::SetActive, true}
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  // Without an owner: the function must capture nothing that can go away, except through Refs.
  template <class Function>
    requires(!std::is_same_v<Function, Callback>) &&
            (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)
  Callback(Function function) : function_(Adapt(std::move(function))) {}

  // A member function is called on the owner, with the `bound` arguments first. An absent owner gives no callback.
  template <class Owner, class Function, class... Bound>
  Callback(Owner&& owner, Function function, Bound... bound) {
    auto* target = Pointee(owner);
    if (!target) return;
    owner_ = Lifeline(*target);
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function_ = [=]([[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Function, decltype(target), const Bound&..., Args...>) {
          (target->*function)(bound..., std::forward<Args>(args)...);
        } else {
          (target->*function)(bound...);
        }
      };
    } else {
      static_assert(sizeof...(Bound) == 0, "only a member function takes bound arguments");
      function_ = Adapt(std::move(function));
    }
  }

  explicit operator bool() const { return function_ && !owner_.cut(); }
  void operator()(Args... args) const {
    if (*this) function_(std::forward<Args>(args)...);
  }
  const Lifeline& owner() const { return owner_; }

 private:
  template <class Function>
  static std::function<void(Args...)> Adapt(Function function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      return function;
    } else {
      return [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  Lifeline owner_;
  std::function<void(Args...)> function_;
};

}  // namespace potluck
