/*
 * Progress comes from two sources, a little with each frame and a full rate() with each tap, and
 * whichever reaches transformRequirement first finishes the work. Taps also fill a counter that
 * drains with time, so only quick tapping raises onProductive.
 */
#include "kitchen/tools/tool_rapid_tap.h"

#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "match/match_keys.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

constexpr float kProductiveTaps = 10;
constexpr float kProductivityRest = 15;  // seconds

}  // namespace

bool Tool_RapidTap::ShouldShowAssist() const { return obj && progress() > 0; }

void Tool_RapidTap::Update() {
  productivityCooldown = MoveTowards(productivityCooldown, 0, Time::Delta());
  if (isWorkedHere() && GM::IsKitchenOpen()) {
    DropWorkThatHasGone();
    ProgressByItself();
    productivity = MoveTowards(productivity, 0, Time::Delta());
  }
  ToolFuction::Update();
}

void Tool_RapidTap::ProgressByItself() {
  if (!hasWork() || (obj && MatchIsPaused())) return;
  // At a scaler of 1, a second of waiting is worth one tap. For a tutor, food in obj moves by taps
  // alone.
  if (!obj || !PhotonNetworkManager::isTutor()) SetProgress(progress() + rate() * Time::Delta() * autoProgressScaler);
  if (progress() >= transformRequirement) Finish();
}

void Tool_RapidTap::Tap(bool isEcho) {
  if (!GM::IsKitchenOpen()) return LevelEvents::instance->onActionInPrep();
  tool().UpdateSkinInSeconds(Tool::Picture::Idle, Tool::Picture::Active, kFlashSeconds);
  if (!hasWork()) return;

  SetProgress(progress() + rate());
  if (obj) obj->TriggerActionTypeEvent(ActionType::RapidTap);
  ReportAction(false);
  DoToolEffect();
  CountUse();
  onTapped();
  if (progress() >= transformRequirement) {
    Finish();
  } else {
    onUsingTool();
    CountProductivity();
  }
  ClickSameToolInTable(isEcho);
}

void Tool_RapidTap::CountProductivity() {
  // Taps during the rest are not counted. At five taps a second each gains 0.8 net of the drain,
  // so the thirteenth reaches 10.
  if (productivityCooldown > 0 || ++productivity < kProductiveTaps) return;
  productivity = 0;
  productivityCooldown = kProductivityRest;
  LevelEvents::instance->onProductive();
}

}  // namespace potluck
