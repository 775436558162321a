#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "online/rooms/value.h"

namespace potluck::rooms {

class View;

// The unqualified name of a member function, which the compiler spells out as "[Method = &Oven::RpcRing]". An override
// therefore has the name of what it overrides.
template <auto Method>
consteval std::string_view MethodName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t end = signature.rfind(']');
  const std::size_t begin = signature.rfind(':', end) + 1;
  return signature.substr(begin, end - begin);
}

// Turns a member function's arguments into values and back.
template <auto Method, class = decltype(Method)>
struct RemoteMethod;

template <auto Method, class Class, class... Parameters>
struct RemoteMethod<Method, void (Class::*)(Parameters...)> {
  template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
  using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

  static constexpr std::string_view name = MethodName<Method>();

  static Values Pack(const std::remove_cvref_t<Parameters>&... arguments) {
    return {ToValue(Stored<Parameters>(arguments))...};
  }

  // False, without a call, unless the values are exactly what the method takes.
  static bool Invoke(View& view, const Values& values) {
    if (values.size() != sizeof...(Parameters)) return false;
    const auto unpackAndCall = [&](auto&&... arguments) {
      [[maybe_unused]] auto next = values.begin();
      if (!(FromValue(*next++, arguments) && ...)) return false;
      (static_cast<Class&>(view).*Method)(arguments...);
      return true;
    };
    return std::apply(unpackAndCall, std::tuple<Stored<Parameters>...>());
  }
};

}  // namespace potluck::rooms
