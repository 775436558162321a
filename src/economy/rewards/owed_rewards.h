#pragma once

#include <cstdint>

namespace potluck {

struct RewardsData;

// A match's rewards belong to the player from the moment the results show them: they are written into the save as owed
// there and then, and paid once, on the return to the lobby or at the next start, whichever comes first.
class OwedRewards {
 public:
  struct Paid {
    int coins = 0, gems = 0, experience = 0;
    int goldStars = 0, amberStars = 0, purpleStars = 0;
  };

  // The rewards of a match counted again take the place of those counted before, as does a bonus.
  static void Owe(const RewardsData& match, bool countedAgain);
  static void OweBonus(const RewardsData& bonus);  // the watched bonus of the last match owed

  // Everything owed, into the currencies, the save and the backend's outbox, in one step: the save that records the
  // payment no longer owes it, and its upload pays for the grants and gems (`PlayFabData::Payment`).
  static Paid Pay();

  // Every change of what is owed has a serial; an upload of the save names the last that it holds.
  static int64_t LastChange();
  static void Kept(int64_t upTo);  // an upload that held the changes up to this one has been kept by the backend
  // After the account's list has been merged in: the changes that no kept upload, nor any upload still waiting, holds
  // (those after `heldUpTo`) are laid over it again: a reward owed is owed again if the list lacks it. A payment is no
  // change of its own: its gems and items leave only behind the upload that records it, and go with it when it is
  // refused, so that the list says what is still owed.
  static void LayOverMerged(int64_t heldUpTo);
};

}  // namespace potluck
