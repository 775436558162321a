#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/data/asset.h"

namespace potluck {

class Text;

// The tips of the loading page. What is shown for tip N is the term "Tips/TipDB_N".
class TipsDB : public Asset {
 public:
  std::vector<std::string> allTips;
  Sprite assetIcon;
  FIELDS(allTips, assetIcon)

  std::string GetIndexTip(int index) const { return ElementOrDefault(allTips, index); }
  std::string GetRandomTip() const { return Random::Pick(allTips); }
};

// Shows a random tip each time that it is enabled.
class GameLoadingScreen : public Component {
 public:
  // Set by the scene.
  TipsDB* tipsDB = nullptr;
  Ref<Text> tipTitleText;  // its term takes the parameter "num"
  Ref<Text> tipText;

 private:
  void OnEnable() override;
};

}  // namespace potluck
