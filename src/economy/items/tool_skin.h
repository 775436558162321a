#pragma once

#include "economy/items/unlockable.h"

namespace potluck {

// What is bought when the player buys another look for a tool.
class ToolSkin : public Unlockable {
 public:
  ToolSkin() {
    itemType = ItemType::ToolSkin;
    catalogKey = "Tool Skins";
  }

 private:
  std::unique_ptr<Purchasable> Clone() const override { return std::make_unique<ToolSkin>(*this); }
};

}  // namespace potluck
