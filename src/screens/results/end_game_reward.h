#pragma once

#include "engine/core/core.h"

namespace potluck {

class Experience;
class HardCurrency;
class SoftCurrency;
class Text;

// A fixed gift on a results page. The scene wires its hook to the currency that it pays in.
class EndGameReward : public Component {
 public:
  // Set by the scene.
  float amount = 0;
  Ref<Text> amountText;
  SoftCurrency* coins = nullptr;
  HardCurrency* gems = nullptr;
  Experience* playerExperience = nullptr;
  Hook OnGiveReward;

  void GiveReward() { OnGiveReward(); }
  void RecieveCoins();
  void RecieveGems();
  void RecieveEXP();
  void ChangeQuantityColour();
};

}  // namespace potluck
