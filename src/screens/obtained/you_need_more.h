#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/core/sprite.h"

namespace potluck {

class Image;
class Text;
class ThemeData;
class ToolData;
struct ItemUnlockRequirement;

// Tells the player how much more of what is needed: coins or gems for a theme, or what the next level of a tool
// lacks; and, once the download that follows has shown the account's balance, the gems that a spend the backend refused
// lacked (the phone had shown more than the account held, as when another phone on the account spent them).
class YouNeedMore : public Component {
 public:
  // Set by the scene. The term of `requirmentText` takes "num" and "comp".
  Ref<Image> componentImage;
  Ref<Text> requirmentText;

  void UpdateNeedMoreUI(ThemeData& theme);  // opens the page
  // False, with nothing filled, when the tool lacks nothing for its next level.
  bool UpdateUI(ToolData& tool);

 private:
  void Awake() override;
  void Update() override;
  void Show(const Sprite& picture, int need, const std::string& name);

  // Gems, until told; kept across a reload of the game, which a stale upload of the same phone may bring at once.
  static inline PerDevice<int> refusedSpend;
  bool balanceKnown = false;  // a download has come since the refusal, in this scene
};

}  // namespace potluck
