#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/render/brush.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_router.h"

namespace potluck {

// The toolkit's part in each frame of a device: input, layout and drawing.
class InterfaceService : public Service {
 public:
  static InterfaceService& Get() { return Of<InterfaceService>(); }

  Event<> onKeys;        // before any update, so that a listener can consume a key
  Event<> beforeLayout;  // after all updates and animators

 private:
  void HandleInput() override;
  void Layout() override;
  void Draw() override;
  void FollowLanguage();

  PointerRouter router_;
  std::string language_;
  std::optional<Brush> brush_;
  std::vector<Placement> placements_;
};

}  // namespace potluck
