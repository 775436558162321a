#include <algorithm>
#include <functional>

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "foundation/pages/ui_page_base.h"
#include "hosts/sim/cook_plan.h"
#include "hosts/sim/player.h"
#include "kitchen/objects/ingredient.h"
#include "kitchen/objects/tool.h"
#include "kitchen/orders/tool_recipe.h"
#include "kitchen/panning/accelerometer_ui.h"
#include "kitchen/requests/auto_request_system.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tips/tips_manager.h"
#include "kitchen/tools/tool_food_crate.h"
#include "match/board/level_controller.h"
#include "match/display/ui_container.h"
#include "match/gm.h"
#include "match/match_keys.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck::sim {
namespace {

// A steady player's times, in seconds.
constexpr float kReachTime = 0.25f;  // to decide, and to bring the finger somewhere else
constexpr float kRestTime = 0.12f;   // after each gesture: five taps a second
constexpr float kDragTime = 0.3f;
constexpr float kReadingTime = 0.6f;
constexpr float kPatience = 1.5f;  // for the table to slide, or the server to answer
constexpr float kIdleTap = 15;     // with nothing to do, a person who is there still touches the table now and then
constexpr float kLongestHold = 15;

constexpr float kEdgeInset = 30;  // how near the screen's edge a drag goes; that slides a wide table

Vec2 CentreOf(const Object& object) { return object.worldRect().center(); }

bool WithinReach(const Object& object) {
  return Screen::Canvas().Contains(CentreOf(object)) && PressReaches(CentreOf(object), object);
}

// The last button under `root` that a finger can get at.
Object* ButtonUnder(const Object& root, std::string_view name = {}) {
  Object* found = nullptr;
  for (const Button* button : root.GetComponentsInChildren<Button>()) {
    const bool named = name.empty() || button->object().name == name;
    if (named && button->interactable && WithinReach(button->object())) found = &button->object();
  }
  return found;
}

// Strangers pass food when they are asked, and so the cook has its tickets' needs asked for: the switch is in the chat
// panel, which closes again afterwards.
Object* SwitchToAsking(const Object& scene) {
  const auto* asking = scene.GetComponentInChildren<AutoRequestSystem>(Search::IncludeInactive);
  if (!asking || !asking->autoRequestToggleButton) return nullptr;
  Object& toggle = asking->autoRequestToggleButton->object();
  const bool panelOpen = WithinReach(toggle);
  if (asking->enabled()) return panelOpen ? ButtonUnder(*toggle.parent(), "Close") : nullptr;
  return panelOpen ? &toggle : ButtonUnder(scene, "Ask");
}

// What stands between the player and the kitchen.
Object* ButtonToPress() {
  const Object& scene = *LevelController::instance->object().parent();
  const TipsManager* tips = TipsManager::instance;
  if (tips && !tips->showingOrder.empty() && tips->showingOrder.front())
    return ButtonUnder(tips->showingOrder.front()->object());
  if (Object* hint = ButtonUnder(scene, "Got It")) return hint;
  if (GM::IsState(GM::GameState::LevelPreparing)) return ButtonUnder(scene, "Ready");
  return PhotonNetworkManager::isOnline() ? SwitchToAsking(scene) : nullptr;
}

const IngredientData* FoodIn(const SlotUI* slot) {
  return slot && slot->currentIngredient ? slot->currentIngredient->ingredientData : nullptr;
}

ToolFuction* ToolIn(const SlotUI* slot) {
  return slot && slot->currentTool ? slot->currentTool->toolFunction() : nullptr;
}

bool MatchIsOver(const LevelController* board) {
  if (!board) return true;
  const UI_PageBase* scoreBoard = board->ui->endGamePage;
  return GM::IsState(GM::GameState::LevelEnding) || GM::IsState(GM::GameState::Lobby) ||
         (scoreBoard && scoreBoard->isOpened);
}

class Cook final : public Player {
 public:
  explicit Cook(float speed) : speed_(speed) {}

  bool Act(Finger& finger) override {
    if (awaited_) {
      if (Time::RealNow() >= deadline_ || awaited_(finger)) EndGesture(finger);
      return true;
    }
    const LevelController* board = LevelController::instance;
    if (hasBegun_ && MatchIsOver(board)) return false;
    if (!board || !board->currentLevel || !GM::IsKitchenOpen() || MatchIsPaused()) return true;
    if (!std::exchange(hasBegun_, true)) {
      lastTouch_ = Time::RealNow();
      handed_.Listen();
    }

    // Whatever keeps the cook from doing something, a stuck table or a plan that never comes to a gesture, it touches
    // a place where a tap does nothing, and so stays in the kitchen.
    SlotUI* idle = Time::RealNow() - lastTouch_ > kIdleTap ? PlaceThatTakesNoTap(*board) : nullptr;
    if (idle) {
      Tap(finger, idle->object());
      fingerOver_ = &idle->object();
    } else if (Object* button = ButtonToPress()) {
      if (ReachFor(finger, *button, kReadingTime)) Tap(finger, *button);
    } else if (const CookMove move = GM::IsState(GM::GameState::LevelPlaying) ? PlanNextMove(&handed_) : CookMove{}) {
      if (ReachFor(finger, move.slot->object(), kReachTime)) Perform(finger, move);
    } else {
      finger.Rest(kRestTime);
    }
    return true;
  }

 private:
  // True when the finger is there already. Otherwise the way takes time, after which the cook looks afresh.
  bool ReachFor(Finger& finger, Object& target, float seconds) {
    if (std::exchange(fingerOver_, &target) == &target) return true;
    finger.Rest(seconds / speed_);
    return false;
  }

  void Perform(Finger& finger, const CookMove& move) {
    if (SlideToward(finger, move.slot)) return;
    if (!WithinReach(move.slot->object())) return finger.Rest(kRestTime);
    switch (move.kind) {
      case CookMove::Kind::Tap: return TapSlot(finger, move.slot);
      case CookMove::Kind::Hold: return HoldUntilDone(finger, move.slot);
      case CookMove::Kind::Drag: return Drag(finger, CentreOf(move.slot->object()), move.target);
      case CookMove::Kind::None: return;
    }
  }

  bool SlideToward(Finger& finger, Ref<SlotUI> slot) {
    const AccelerometerUI* panning = slot->GetComponentInParent<AccelerometerUI>();
    if (!panning || panning->numSlots <= 4 || Contains(panning->GetSeenSlots(), slot->slotID)) return false;
    Tap(finger, (panning->currentPos > 0 ? panning->RightButton : panning->LeftButton)->object());
    Await(kPatience, [slot](Finger&) { return !slot || WithinReach(slot->object()); });
    return true;
  }

  void Tap(Finger& finger, const Object& target) {
    finger.Tap(CentreOf(target));
    finger.Rest(kRestTime / speed_);
    lastTouch_ = Time::RealNow();
  }

  // A slot without a tool: a tap on it, on its food or on a ticket that holds none, works nothing, on a full table too.
  static SlotUI* PlaceThatTakesNoTap(const LevelController& board) {
    if (!board.localTable) return nullptr;
    for (const Ref<SlotUI>& slot : board.localTable->GetSlots()) {
      const bool harmless = slot && !slot->currentTool && !dynamic_cast<const ToolRecipe*>(slot->currentRecipe.get());
      if (harmless && WithinReach(slot->object())) return slot.get();
    }
    return nullptr;
  }

  // At a crate it sees what has come up before it taps again.
  void TapSlot(Finger& finger, Ref<SlotUI> slot) {
    Tap(finger, slot->object());
    if (!dynamic_cast<Tool_FoodCrate*>(ToolIn(slot))) return;
    Await(kPatience, [slot, before = FoodIn(slot)](Finger&) { return FoodIn(slot) != before; });
  }

  void HoldUntilDone(Finger& finger, Ref<SlotUI> slot) {
    finger.Press(CentreOf(slot->object()));
    lastTouch_ = Time::RealNow();
    Await(kLongestHold, [slot](Finger&) {
      const ToolFuction* tool = ToolIn(slot);
      return !tool || !tool->hasWork() || tool->progress() >= tool->transformRequirement;
    });
  }

  // The finger follows its target, which may lie beyond the screen's edge until the table has slid.
  void Drag(Finger& finger, Vec2 from, Ref<Object> target) {
    const auto nearest = [target] {
      const Vec2 centre = CentreOf(*target);
      return Vec2{std::clamp(centre.x, kEdgeInset, Screen::Canvas().max.x - kEdgeInset), centre.y};
    };
    finger.Press(from);
    lastTouch_ = Time::RealNow();
    finger.MoveTo(nearest(), kDragTime / speed_);
    Await(kPatience, [=](Finger& dragging) {
      if (!target) return true;
      dragging.MoveTo(nearest(), 1.f / kFramesPerSecond);
      return WithinReach(*target);
    });
    fingerOver_ = target;
  }

  void Await(float mostSeconds, std::function<bool(Finger&)> condition) {
    deadline_ = Time::RealNow() + mostSeconds;
    awaited_ = std::move(condition);
  }

  void EndGesture(Finger& finger) {
    awaited_ = nullptr;
    if (!finger.pressed()) return;
    finger.Lift();
    finger.Rest(kRestTime / speed_);
  }

  const float speed_;
  bool hasBegun_ = false;
  Handovers handed_;
  float lastTouch_ = 0;  // real seconds
  Ref<Object> fingerOver_;

  // A gesture whose end depends on what happens.
  std::function<bool(Finger&)> awaited_;
  float deadline_ = 0;
};

}  // namespace

std::unique_ptr<Player> MakeCook(float speed) { return std::make_unique<Cook>(speed); }

}  // namespace potluck::sim
