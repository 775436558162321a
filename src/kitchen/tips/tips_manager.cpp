/*
 * Turns match events and direct requests into a queue of tips, and opens the one at its head. A
 * request makes a copy of a template, fills it in, asks its rules and then AddToOrder, which
 * refuses a tip whose name is already cooling down or queued. Each frame, Update counts the
 * cooldowns down, sets the overlay and moves the queue on by at most one tip. When the queue has
 * run empty, OnTipsEnd is raised once.
 */
#include "kitchen/tips/tips_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "foundation/common/objects.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/pages/ui_page_base.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/table/player_table.h"
#include "match/game_mode.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

// The tip is a pointer to a member, so the template is read from the manager when the event fires,
// not when the table is built.
struct Trigger {
  const StaticEvent<>& event;
  Template TipsManager::* tip;
  const char* trace;
};

const Trigger kTriggers[] = {
    {LevelEvents::OnSentToSelf, &TipsManager::sendSelf, "Tips Manager :: Send Self"},
    {LevelEvents::OnTargetTableFull, &TipsManager::sendFull, "Tips Manager :: Send Full"},
    {LevelEvents::OnRecievedFull, &TipsManager::counterFull, "Tips Manager :: Recive Full"},
    {LevelEvents::OnAutoSend, &TipsManager::sendRecipeFaster, "Tips Manager :: Auto Send"},
    {LevelEvents::OnActionInPrep, &TipsManager::pressReady, "Tips Manager :: Put Food In Prep"},
};

// The keys are compared with a tool's uniqueID; a tool that is not listed here has no tip.
constexpr std::pair<std::string_view, Template TipsManager::*> kToolTips[] = {
    {"FC", &TipsManager::foodCrate},  {"CB", &TipsManager::choppingBoard}, {"SI", &TipsManager::sink},
    {"CP", &TipsManager::cookingPot}, {"FP", &TipsManager::fryingPan},     {"GR", &TipsManager::grill},
    {"OV", &TipsManager::oven},
};

// Copies of one template have its name.
bool HasTipLike(const std::vector<Ref<TipsBlock>>& tips, const TipsBlock& block) {
  return std::ranges::any_of(tips,
                             [&](const TipsBlock* tip) { return tip && tip->object().name == block.object().name; });
}

}  // namespace

// Triggers.

void TipsManager::OnEnable() {
  if (!instance) instance = this;
  HideAllPanel();
  LevelEvents::OnGamePrep.Add(this, &TipsManager::OnGamePrep);
  LevelEvents::OnScoreBoard.Add(this, [this] {
    if (debuging) Log::Info("Hide all panel");
    HideAllPanel();
  });
  for (const Trigger& trigger : kTriggers) {
    // Capturing a reference to the entry is sound because kTriggers lives as long as the program.
    trigger.event.Add(this, [this, &trigger] {
      Trace(trigger.trace);
      SpawnToTipsManager(this->*trigger.tip);
    });
  }
  LevelEvents::OnRecievedFull.Add(this, &TipsManager::PulseBin);
}

void TipsManager::OnDisable() {
  LevelEvents::OnGamePrep.Remove(this);
  LevelEvents::OnScoreBoard.Remove(this);
  for (const Trigger& trigger : kTriggers) trigger.event.Remove(this);
}

void TipsManager::OnGamePrep() {
  const LevelData* level = SelectedLevel();
  if (!level) return;
  // The mode's own tips are requested before the level's, and the ingredient tip comes last; as
  // the queue keeps the order of requests, this is also the order of showing.
  const auto request = [this](const TipsGamemode& ofMode, const std::vector<Template>& ofLevel) {
    Trace(Format("Tips Manager :: Adding {} Mode", NameOf(PhotonNetworkManager::CurrentMode())));
    SpawnToTipsManager(ofMode.onPreparation);
    SpawnToTipsManager(ofLevel);
  };
  if (PhotonNetworkManager::isSolo()) request(Solo, level->TipsSolo);
  if (PhotonNetworkManager::isParty()) request(Party, level->TipsParty);
  if (PhotonNetworkManager::isOnline()) request(Online, level->TipsOnline);
  if (!level->ingredientList.empty()) SpawnToTipsManager(ingredientsTips);
}

void TipsManager::PulseBin() {
  if (binPulsing) binPulsing->SetTrigger("Pulse");
}

// Requests.

void TipsManager::SpawnToTipsManager(const Template& tip, const std::vector<TipsDataInput>& datas) {
  // The rules sit on the block, so a copy has to exist before they can be asked. Without a level
  // there is no id to ask them with, and nothing is made.
  TipsBlock* block = tip && CurrentLevel() ? Instantiate<TipsBlock>(tip, tipsPanelHolder) : nullptr;
  if (!block) return;
  block->Apply(datas);
  // The queue is asked only after the rules agree. A request that the queue then refuses has still
  // been counted by AllowToShow, and its copy is destroyed all the same.
  if (!block->AllowToShow(CurrentLevel()->uniqueID) || !AddToOrder(*block)) block->object().Destroy();
}

void TipsManager::SpawnToTipsManager(const std::vector<Template>& tips) {
  for (const Template& tip : tips) SpawnToTipsManager(tip);
}

void TipsManager::ShowTool(const std::string& toolID) {
  if (!toolID.empty()) return SpawnToTipsManager(TipOfTool(toolID));
  if (!LocalTable()) return;
  for (const ToolData* tool : Design().toolsList) {
    if (LocalTable()->CheckIfHasThisTool(tool)) SpawnToTipsManager(TipOfTool(tool->uniqueID));
  }
}

Template TipsManager::TipOfTool(const std::string& toolID) const {
  for (const auto& [id, tip] : kToolTips) {
    if (id == toolID) return this->*tip;
  }
  // An empty template makes SpawnToTipsManager do nothing, so callers need not check for an
  // unknown tool.
  return {};
}

void TipsManager::ShowTips(TipsBlock& block, const std::vector<TipsDataInput>& datas) {
  block.Apply(datas);
  AddToOrder(block);
}

bool TipsManager::AddToOrder(TipsBlock& block) {
  if (HasTipLike(coolDownList, block)) {
    Trace("Tips Manager :: This TipsBlock is on cooldown: " + block.object().name);
    return false;
  }
  if (HasTipLike(showingOrder, block)) {
    Trace("Tips Manager :: Already have this in Showing Order: " + block.object().name);
    return false;
  }
  block.inOrder = true;
  showingOrder.emplace_back(block);
  // The cooldown starts here, on queuing, so it may be over before the tip has had its turn; the
  // check of showingOrder still keeps a second copy out.
  coolDownList.emplace_back(block);
  Trace("Tips Manager :: Added to order");
  return true;
}

// The queue.

void TipsManager::Update() {
  RunCoolDowns();
  SetActiveIfPresent(overlay, !showingOrder.empty());
  if (showingOrder.empty()) {
    // The flag is cleared as it is read, so an empty queue raises OnTipsEnd in the first frame
    // after it held a tip, and not again until another has been queued.
    if (!std::exchange(wasSomeTip, false)) return;
    Trace("Tips Manager :: On tip end delegate");
    return OnTipsEnd();
  }
  wasSomeTip = true;
  if (GM::IsState(GM::GameState::LevelEnding)) return HideAllPanel();
  if (CurrentLevel()) AdvanceQueue(CurrentLevel()->uniqueID);
}

void TipsManager::RunCoolDowns() {
  // This counts down the block's own field. A block with a cooldown of 0 leaves the list at the
  // next update, and a destroyed one leaves it too.
  std::erase_if(coolDownList, [](TipsBlock* block) { return !block || (block->coolDown -= Time::Delta()) <= 0; });
}

void TipsManager::AdvanceQueue(const std::string& levelID) {
  // A closed page does not end a tip by itself, since one that waits for its turn is closed as
  // well. It ends when HidePanel clears inOrder, when its object or page is gone, or when it is
  // closed and its limits rule out another show.
  const auto isOver = [&levelID](TipsBlock* tip) {
    if (!tip || !tip->inOrder || !tip->Panel()) return true;
    return !tip->Panel()->isOpened && tip->IsUsedUp(levelID);
  };
  // One finished tip at most goes per frame; if the next is over too, it stays at the head until
  // the following update.
  if (isOver(showingOrder.front())) showingOrder.erase(showingOrder.begin());
  if (showingOrder.empty() || isOver(showingOrder.front())) return;

  // For example, a tip with a frequency of 2 is queued with its count at 0, so ShowPanel is
  // refused twice and opens the page on the third frame.
  TipsBlock& head = *showingOrder.front();
  if (!head.Panel()->isOpened) head.ShowPanel(levelID);  // one with a frequency takes a few frames
}

void TipsManager::HideAllPanel() {
  // The queue is emptied before any page closes, so the loop runs over a list that nothing else
  // can change. The cooldown list is kept, so these tips cannot be queued again at once.
  for (TipsBlock* tip : std::exchange(showingOrder, {})) {
    if (tip) tip->HidePanel();
  }
}

void TipsManager::Trace(std::string_view line) const {
  if (debuging) Log::Info("{}", line);
}

}  // namespace potluck
