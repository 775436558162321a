#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace potluck {

class UIController;

// Tips that the scene shows by number, without a queue. All go when the match starts.
class TipsPanel : public Component {
 public:
  enum class Type { tip, tool, level };

  struct Tip {
    std::string name;  // for the designer
    int id = 0;
    Ref<Object> panel;
    bool shown = false;
    bool useOneTime = true;  // has no effect on a tool's tip
  };

  // The first of three entries of `tips`: the challenges for three, six and nine stars.
  static constexpr int kStarChallengeTip = 10;

  void Showtip(int index, Type type);
  void ShowStarChallenge();  // the next one that the player has not met in this level

  // Set by the scene.
  std::vector<Tip> tips, tipsTool, tipsLevel;
  Ref<UIController> background;
  Ref<Object> threeStarChallenge, sixStarChallenge, nineStarChallenge;  // banners that a new challenge replaces
  bool isDebugging = false;

 private:
  void Awake() override;
  void Update() override;

  std::vector<Object*> showingPanels() const;
  void HideAll();

  bool isClosingBackground = false;
};

}  // namespace potluck
