/*
 * Update writes the shown amount on each frame and, with automaticLerp, starts a run when it
 * differs from the currency's. Each mode that is on starts its own routine, and `lerping` holds
 * back further starts until a run has ended in Snap.
 */
#include "foundation/numbers/currency_lerp.h"

#include "economy/currencies/currency.h"
#include "engine/ui/text.h"

namespace potluck {
namespace {

constexpr float kSecondsPerUnit = 0.025f;
constexpr float kSharePerFrame = 0.05f;

}  // namespace

void CurrencyLerp::Awake() {
  SetType();
  // Begins at the present amount, so that the first display does not climb from 0.
  if (currency) Snap();
}

void CurrencyLerp::OnDisable() {
  StopAllRoutines();
  // A stopped routine never reaches its own reset, and a flag left on would block StartLerp after
  // the next enabling.
  lerping = false;
}

void CurrencyLerp::SetType() {
  standardLerp |= type == LerpType::Standard;
  relativeLerp |= type == LerpType::Relative;
  instantLerp |= type == LerpType::Instant;
}

void CurrencyLerp::Update() {
  if (Text* label = GetComponent<Text>()) label->text = std::to_string(RoundToInt(intialIntAmount));
  if (automaticLerp) StartLerp();
}

void CurrencyLerp::StartLerp() {
  if (lerping || !currency || intialIntAmount == currency->amount) return;
  if (standardLerp) StartRoutine(StandardRun());
  if (relativeLerp) StartRoutine(RelativeRun());
  if (instantLerp) StartRoutine(InstantRun());
}

Routine CurrencyLerp::StandardRun() {
  lerping = true;
  // The currency is read anew at each step, so a rise during the run lengthens it.
  while (intialIntAmount < currency->amount) {
    ++intialIntAmount;
    OnIntIncremented();
    co_await Seconds(kSecondsPerUnit);
    co_await NextFrame();
  }
  Snap();
  lerping = false;
}

// A share of the gap never closes it, so the run ends once the rounded amount shows.
Routine CurrencyLerp::RelativeRun() {
  lerping = true;
  while (RoundToInt(intialIntAmount) < RoundToInt(currency->amount)) {
    const int shown = RoundToInt(intialIntAmount);
    // From 0 towards 100 the amount goes to 5, then 9.75, which shows as 10. The hook is raised
    // only when the rounded number changes.
    intialIntAmount += kSharePerFrame * (currency->amount - intialIntAmount);
    if (RoundToInt(intialIntAmount) != shown) OnIntIncremented();
    co_await NextFrame();
  }
  Snap();
  lerping = false;
}

Routine CurrencyLerp::InstantRun() {
  lerping = true;
  Snap();
  co_await NextFrame();
  lerping = false;
}

void CurrencyLerp::Snap() { intialIntAmount = RoundToInt(currency->amount); }

}  // namespace potluck
