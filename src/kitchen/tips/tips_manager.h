#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "kitchen/tips/tips_block.h"

namespace potluck {

class Animator;

// Queues the tips that a match calls for, and shows them one at a time.
class TipsManager : public Component {
 public:
  struct TipsGamemode {
    std::vector<Template> onPreparation;
  };

  static inline Instance<TipsManager> instance;
  using noArgs = StaticEvent<>;
  static inline noArgs OnTipsEnd;  // the queue has run empty

  // Each queues a copy of the template if its rules allow. An unset template is skipped.
  void SpawnToTipsManager(const Template& tip, const std::vector<TipsDataInput>& datas = {});
  void SpawnToTipsManager(const std::vector<Template>& tips);
  void ShowTool(const std::string& toolID);  // an empty id stands for all tools on the local table

  // These queue a tip that exists already, without asking its rules.
  void ShowTips(TipsBlock& block, const std::vector<TipsDataInput>& datas = {});
  bool AddToOrder(TipsBlock& block);

  void HideAllPanel();

  std::vector<Ref<TipsBlock>> showingOrder;  // the first is on screen

  // Set by the scene.
  Ref<Object> tipsPanelHolder;
  Ref<Object> overlay;
  Template foodCrate, choppingBoard, sink, cookingPot, grill, oven, fryingPan;
  Template ingredientsTips, sendRecipeFaster, sendSelf, sendFull, counterFull, pressReady;
  TipsGamemode Solo, Party, Online;
  Ref<Animator> binPulsing;
  bool debuging = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnGamePrep();
  void PulseBin();
  Template TipOfTool(const std::string& toolID) const;
  void RunCoolDowns();
  void AdvanceQueue(const std::string& levelID);
  void Trace(std::string_view line) const;

  std::vector<Ref<TipsBlock>> coolDownList;
  bool wasSomeTip = false;
};

}  // namespace potluck
