#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "kitchen/tips/tips_stats.h"

namespace potluck {

class Image;
class Text;
class UI_PageBase;

// What a caller puts into one named place of a tip.
struct TipsDataInput {
  std::string dataName;
  std::string tipsText;
  Ref<Image> tipsImage;
};

// One such place.
struct TipsDatasOutput {
  std::string dataName;
  Ref<Text> tipsText;
  Ref<Image> tipsImage;

  void ApplyComponents(const std::vector<TipsDataInput>& datas);
};

// One tip: the page on its object, and the rules for how often that may be shown.
class TipsBlock : public Component {
 public:
  // Counts as a request: a tip with a frequency refuses that many between two shows.
  bool AllowToShow(const std::string& levelUniqueID);
  bool IsUsedUp(const std::string& levelUniqueID);  // no number of requests would show it in this level

  void Apply(const std::vector<TipsDataInput>& datas);
  void ShowPanel(const std::string& levelUniqueID);
  void HidePanel();  // every close control must call this

  void AssignPanel();  // the page on this object, unless one is set
  UI_PageBase* Panel();
  TipsStats& stats();  // shared by all tips with its id; do not keep it

  bool showing = false;
  bool inOrder = false;  // waiting in the queue, or on screen

  // Set by the template.
  std::string tipsID;
  int tipsFrequency = 0;
  int showLimit = 0;  // over all sessions; 0 for none
  bool showOncePerLevel = false;
  float coolDown = 0;  // seconds from queuing in which it is not queued again
  bool isVideoTips = false;
  int minimumRAM = 1024;  // megabytes; a video needs more than this
  std::vector<TipsDatasOutput> Components;

 private:
  Ref<UI_PageBase> panel_;
};

}  // namespace potluck
