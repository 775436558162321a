/*
 * Pays the one fixed amount set in the scene into whichever currency is called for, and does
 * nothing when that currency is not wired.
 */
#include "screens/results/end_game_reward.h"

#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "engine/ui/text.h"

namespace potluck {

void EndGameReward::RecieveCoins() {
  if (coins) coins->Recieve(amount);
}

void EndGameReward::RecieveGems() {
  if (gems) gems->Recieve(amount);
}

void EndGameReward::RecieveEXP() {
  if (playerExperience) playerExperience->Recieve(amount);
}

// Full red; only the label changes, not the amount paid.
void EndGameReward::ChangeQuantityColour() { amountText->color = {1, 0, 0, 1}; }

}  // namespace potluck
