#include "kitchen/tips/tips_panel.h"

#include "foundation/data/level_data.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/kitchen_context.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

constexpr int kStarsPerChallenge = 3;

}  // namespace

void TipsPanel::Awake() { LevelEvents::OnGameStart.Add(this, &TipsPanel::HideAll); }

void TipsPanel::Showtip(int index, Type type) {
  std::vector<Tip>& list = type == Type::tip ? tips : type == Type::tool ? tipsTool : tipsLevel;
  if (!InRange(list, index) || !list[index].panel) return;
  Tip& tip = list[index];
  if (std::exchange(tip.shown, true) && tip.useOneTime && type != Type::tool) return;
  SetShown(tip.panel, true);
  if (background) background->Show();
}

void TipsPanel::ShowStarChallenge() {
  if (!CurrentLevel()) return;
  const int players = Count(PhotonNetworkManager::instance->LobbyPlayers());
  const int best = ElementOrDefault(CurrentLevel()->highScores, players - 1);
  if (best < LevelData::kStarCount) Showtip(kStarChallengeTip + best / kStarsPerChallenge, Type::tip);
}

std::vector<Object*> TipsPanel::showingPanels() const {
  std::vector<Object*> panels;
  for (const std::vector<Tip>* list : {&tips, &tipsTool, &tipsLevel}) {
    for (const Tip& tip : *list) {
      if (tip.panel && tip.panel->activeSelf()) panels.push_back(tip.panel);
    }
  }
  return panels;
}

void TipsPanel::HideAll() {
  for (Object* panel : showingPanels()) SetShown(panel, false);
}

void TipsPanel::Update() {
  const bool none = showingPanels().empty();
  if (!std::exchange(isClosingBackground, none) && none && background) background->Hide();
}

}  // namespace potluck
