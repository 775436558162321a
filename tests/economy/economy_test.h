#pragma once

#include <string>

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "foundation/data/data_base.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "support/game_test.h"

namespace potluck {

// A player on the home screen, past the onboarding, with 1000 coins, 100 gems and the starter items.
class EconomyTest : public GameTest {
 protected:
  void SetUp() override { ASSERT_TRUE(PlayFile("steps/regular_at_home.sim")); }

  // Long enough for the backend to answer, and for the inventory to come back.
  void Settle() { simulation.Wait(1); }
  // The server's clock is asked for every ten seconds.
  void PassHours(double hours) {
    simulation.SkipClock(TimeSpan::FromHours(hours));
    simulation.Wait(12);
  }
  [[nodiscard]] testing::AssertionResult Restart() { return Play("quit \n phone ann \n wait 12"); }

  void Give(std::string_view itemID, int amount) {
    Item(itemID).Grant(amount);
    Settle();
  }

  template <class T>
  static T& The() {
    return *FindComponent<T>(Search::IncludeInactive);
  }
  static ConsumablesDB& Items() { return *DataBase::instance->consumablesDB; }
  static Purchasable& Item(std::string_view itemID) { return *Items().returnPurchasable(itemID); }
  static float Coins() { return DataBase::instance->coins->amount; }
  static float Gems() { return DataBase::instance->gems->amount; }
  static float Bolts() { return Items().returnUpgradeComponent("UC0100")->amount; }
  static auto& Player() { return LocalSaveLoad::data->player; }
};

}  // namespace potluck
