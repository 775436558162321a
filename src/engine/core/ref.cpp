#include "engine/core/ref.h"

#include "engine/core/log.h"

namespace potluck {

void StopAtEmptyRef(const char* signature) {
  // The compiler spells the signature as "... [T = potluck::Image]".
  std::string_view type = signature;
  type = type.substr(type.rfind("= ") + 2);
  type.remove_suffix(1);
  Log::Fatal(Format("followed an empty Ref<{}>: it was never set, or its target is destroyed", type));
}

}  // namespace potluck
