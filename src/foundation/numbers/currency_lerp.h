#pragma once

#include "engine/core/core.h"

namespace potluck {

class Currency;

// Shows a currency's amount on the text of its object, and climbs to each higher amount. A lower one shows at once.
class CurrencyLerp : public Component {
 public:
  enum class LerpType { Standard, Relative, Instant };  // unit by unit; a share of the gap each frame; at once

  void StartLerp();
  void SetType();  // switches on the mode of `type`, beside those that are on already

  // Set by the scene.
  LerpType type = LerpType::Standard;
  bool automaticLerp = true;
  Currency* currency = nullptr;
  Hook OnIntIncremented;

  float intialIntAmount = 0;  // what is shown
  bool lerping = false;

 private:
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  Routine StandardRun();
  Routine RelativeRun();
  Routine InstantRun();
  void Snap();

  bool standardLerp = false;
  bool relativeLerp = false;
  bool instantLerp = false;
};

}  // namespace potluck
