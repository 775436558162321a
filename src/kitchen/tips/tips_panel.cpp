/*
 * Shows tips by their position in one of three lists, and hides the shared background when the
 * last of them has gone. Showtip turns a panel and the background on; nothing here tracks a
 * current tip, as showingPanels reads the active state of the objects each time. Update compares
 * that with the frame before, so a panel closed by other means is noticed too.
 */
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
  // The flag is set even for a tool's tip, but only the other two types are held back by it.
  if (std::exchange(tip.shown, true) && tip.useOneTime && type != Type::tool) return;
  SetShown(tip.panel, true);
  if (background) background->Show();
}

void TipsPanel::ShowStarChallenge() {
  for (Object* banner : {threeStarChallenge.get(), sixStarChallenge.get(), nineStarChallenge.get()}) {
    SetShown(banner, false);
  }
  if (!CurrentLevel()) return;
  const int players = Count(PhotonNetworkManager::instance->LobbyPlayers());
  const int best = ElementOrDefault(CurrentLevel()->highScores, players - 1);
  // With a best score of 4 stars, 4 / 3 is 1, so entry 11 is shown, the challenge for six stars.
  if (best < LevelData::kStarCount) Showtip(kStarChallengeTip + best / kStarsPerChallenge, Type::tip);
}

std::vector<Object*> TipsPanel::showingPanels() const {
  constexpr std::pair<const std::vector<Tip> TipsPanel::*, const char*> kLists[] = {
      {&TipsPanel::tips, "tips panel missing!"},
      {&TipsPanel::tipsLevel, "tipsLevel panel missing!"},
      {&TipsPanel::tipsTool, "tipsTool panel missing!"},
  };
  std::vector<Object*> panels;
  for (const auto& [list, missing] : kLists) {
    for (const Tip& tip : this->*list) {
      if (!tip.panel) {
        if (isDebugging) Log::Error("{}", missing);
      } else if (tip.panel->activeSelf()) {
        panels.push_back(tip.panel);
      }
    }
  }
  return panels;
}

void TipsPanel::HideAll() {
  for (Object* panel : showingPanels()) SetShown(panel, false);
}

void TipsPanel::Update() {
  const bool none = showingPanels().empty();
  // The background is hidden only in the frame in which the panels change from some to none, not
  // in each frame without one.
  if (!std::exchange(isClosingBackground, none) && none && background) background->Hide();
}

}  // namespace potluck
