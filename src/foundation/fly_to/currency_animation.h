#pragma once

#include "foundation/fly_to/translation_animation.h"

namespace potluck {

class Currency;

// Flies one icon for each unit that a currency gains.
class CurrencyAnimation : public TranslationAnimation {
 public:
  static inline PerDevice<bool> pause;  // the next change of any watched currency is not animated

  // Set by the scene.
  Currency* currency = nullptr;
  Sprite sprite;

 private:
  void Awake() override;
  TranslationAnimationObject* Spawn() override { return SpawnShowing(sprite); }
  void OnAmountChanged();

  float lastAmount = 0;
};

}  // namespace potluck
