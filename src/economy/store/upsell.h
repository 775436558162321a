#pragma once

#include "economy/shop/iapdb.h"
#include "engine/core/core.h"

namespace potluck {

class HardCurrency;
class SoftCurrency;
class Text;
class UI_PageBase;

// The page of a currency pack.
class Upsell : public Component {
 public:
  // Set by the scene.
  Ref<UI_PageBase> page;
  Ref<Text> costText;
  SoftCurrency* coins = nullptr;
  HardCurrency* gems = nullptr;

  IAPDB::IAP pack;

  void AssignUI(const IAPDB::IAP& shown);
  void BuyPack();  // through the store, as the shop's gem pack of the same product

 private:
  void Awake() override;
};

}  // namespace potluck
