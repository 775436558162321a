#pragma once

#include "engine/core/core.h"
#include "foundation/common/del.h"

namespace potluck {

class Text;
class UI_PageBase;

// Asks before the player leaves a party or online room.
class LeaveKitchenConfirmationUI : public Component {
 public:
  static inline Instance<LeaveKitchenConfirmationUI> instance;
  static inline Del::NoArg OnOnlineModeExit;

  Ref<UI_PageBase> thisPage;
  Ref<Text> message;  // what leaving does to the others, or to the kitchen of a player who is alone in it

  void ShowConfirmation();
  void Cancelled();
  void Confirmed();

 private:
  void Awake() override;
};

}  // namespace potluck
