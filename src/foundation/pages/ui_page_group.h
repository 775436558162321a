#pragma once

#include <vector>

#include "engine/core/core.h"

namespace potluck {

class UI_PageBase;

// Pages of which one at most is open, such as the tabs of a screen.
class UI_PageGroup : public Component {
 public:
  // Set by the scene.
  std::vector<Ref<UI_PageBase>> pages;
  Ref<UI_PageBase> trackBacking;  // a page whose next closing does not count
  Hook onSharedPageOpen;          // the first member opens
  Hook onSharedPageClose;         // the last member closes

  bool IsMember(const UI_PageBase& page) const;
  UI_PageBase* OtherActiveMember(const UI_PageBase& page) const;

 private:
  void Awake() override;
  void Start() override;
  void OnPageOpen(UI_PageBase& page, bool track);
  void OnPageClose(UI_PageBase& page);
};

}  // namespace potluck
