/*
 * Turns each rise of a currency into a burst of icons by comparing the new amount with the last
 * one seen.
 */
#include "foundation/fly_to/currency_animation.h"

#include "economy/currencies/currency.h"

namespace potluck {

void CurrencyAnimation::Awake() {
  TranslationAnimation::Awake();
  if (!currency) return;
  lastAmount = currency->amount;
  currency->OnAmountChanged.Add(this, &CurrencyAnimation::OnAmountChanged);
}

void CurrencyAnimation::OnAmountChanged() {
  // A rise from 10 to 12.5 flies two icons.
  if (!pause && currency->amount > lastAmount) InitAnimation(FloorToInt(currency->amount - lastAmount));
  // Updated after losses and paused changes too, so the next burst shows only its own gain.
  lastAmount = currency->amount;
  pause = false;
}

}  // namespace potluck
