/*
 * Adds a tag to each message and passes it to the first Log, which wraps it in a colour. For a
 * component the tag is its object's name, with the class name from TypeNameOf at the end.
 */
#include "foundation/common/utils.h"

#include <typeinfo>

#include "engine/core/core.h"

namespace potluck {
namespace {

// The compiler's name for a class is its scopes, each after its length: "N7potluck4OvenE".
std::string_view TypeNameOf(const Component& script) {
  std::string_view rest = typeid(script).name();
  std::string_view name = rest;
  if (rest.starts_with('N')) rest.remove_prefix(1);
  // For "N7potluck4OvenE" the N is dropped, 7 gives "potluck", 4 gives "Oven", and the E has no
  // length, so the last scope read, "Oven", is returned.
  while (true) {
    const size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    const auto length = ParseInt(rest.substr(0, digits));
    if (!length) return name;
    name = rest.substr(digits, *length);
    rest.remove_prefix(digits + name.size());
  }
}

}  // namespace

void Utils::Log(std::string_view message, Color color) {
  // The first seven characters are the # and RRGGBB; the alpha is left out.
  Log::Info("<color={}>{}</color>", ToUpper(color.ToHex().substr(0, 7)), message);
}

void Utils::Log(std::string_view message, const Component* script, Color color) {
  if (!script) return Log(message, color);
  Log(Format("[{}] {} ({})", script->object().name, message, TypeNameOf(*script)), color);
}

void Utils::Log(std::string_view message, std::string_view typeName, Color color) {
  Log(Format("[{}] {}", typeName, message), color);
}

}  // namespace potluck
