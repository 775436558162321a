#pragma once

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
  // payment no longer owes it.
  static Paid Pay();
};

}  // namespace potluck
