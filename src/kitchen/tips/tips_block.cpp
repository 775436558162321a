/*
 * Decides whether a tip may appear, opens and closes its page, and keeps count of both requests
 * and shows. AllowToShow first checks the lasting limits in IsUsedUp, then advances the request
 * counter. ShowPanel asks AllowToShow again, so a tip that passed on being queued counts once more
 * on being opened. Those counts live in the local save under the tip's id, or in memory under the
 * object's name when the id is empty.
 */
#include "kitchen/tips/tips_block.h"

#include <algorithm>
#include <map>

#include "engine/core/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/pages/ui_page_base.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

const PerDevice<std::map<std::string, TipsStats>> statsOfTipsWithoutID;  // by name

}  // namespace

void TipsDatasOutput::ApplyComponents(const std::vector<TipsDataInput>& datas) {
  for (const TipsDataInput& input : datas) {
    if (input.dataName != dataName) continue;
    if (tipsText) tipsText->text = input.tipsText;
    tipsImage = input.tipsImage;
  }
}

void TipsBlock::AssignPanel() {
  if (!panel_) panel_ = GetComponent<UI_PageBase>();
}

UI_PageBase* TipsBlock::Panel() {
  AssignPanel();
  return panel_;
}

TipsStats& TipsBlock::stats() {
  if (tipsID.empty()) return (*statsOfTipsWithoutID)[object().name];
  std::vector<TipsStats>& saved = LocalSaveLoad::data->tipsStatsList;
  if (const auto found = std::ranges::find(saved, tipsID, &TipsStats::tipsID); found != saved.end()) return *found;
  // Appending can move the whole list, so a reference got earlier from stats() may dangle after
  // this.
  saved.emplace_back().tipsID = tipsID;
  return saved.back();
}

bool TipsBlock::IsUsedUp(const std::string& levelUniqueID) {
  return (isVideoTips && minimumRAM >= App::System().memoryMegabytes) ||
         (showOncePerLevel && stats().IsAlreadyShowedOnThisLevel(levelUniqueID)) ||
         (showLimit > 0 && stats().currentShowed >= showLimit);
}

bool TipsBlock::AllowToShow(const std::string& levelUniqueID) {
  if (IsUsedUp(levelUniqueID)) return false;
  int& refusals = stats().showNum;
  // With a frequency of 2 and the count at 0, calls give 1 (refused), 2 (refused), then 0
  // (allowed). With a frequency of 0 the count stays 0 and each call is allowed.
  refusals = refusals < tipsFrequency ? refusals + 1 : 0;
  return refusals == 0;
}

void TipsBlock::Apply(const std::vector<TipsDataInput>& datas) {
  for (TipsDatasOutput& place : Components) place.ApplyComponents(datas);
}

void TipsBlock::ShowPanel(const std::string& levelUniqueID) {
  if (!Panel() || !AllowToShow(levelUniqueID)) return;
  Panel()->OpenPage();
  showing = true;
  ++stats().currentShowed;
  stats().showedOnLevels.push_back(levelUniqueID);
  LocalSaveLoad::SaveLocally();
}

void TipsBlock::HidePanel() {
  if (Panel()) Panel()->ClosePage();
  // Clearing inOrder is what lets the queue drop this tip.
  showing = inOrder = false;
}

}  // namespace potluck
